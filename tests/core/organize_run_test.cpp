#include "core/organize_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/host_text.h"
#include "tests/support/memory_file_services.h"

namespace quillmoor {

namespace {

Text Number(int n, int width) {
  std::string digits = std::to_string(n);
  return FromHostBytes(std::string(width - std::min<int>(width, digits.size()), '0') + digits);
}

// Runs in the double, where any request can be made to fail.
class OrganizeRunOnMemory : public testing::Test {
 protected:
  OrganizeRunOnMemory() {
    files_.AddDrive(U'C', U"SYSTEM");
    files_.AddDirectory(U"C:\\other");
    files_.AddFile(U"C:\\PICS\\beach01.jpg", "b1");
    files_.AddFile(U"C:\\PICS\\beach02.jpg", "b2");
    files_.AddFile(U"C:\\PICS\\dog1.gif", "d1");
    files_.SetCurrentDirectory(U"C:\\other");
  }

  Text Run(const Text& minimum, bool just_testing = false) {
    return OrganizeRun(files_, roots_, {U"c: [SYSTEM]", U"C:\\PICS", minimum, true, just_testing},
                       [this](const Text& message) { messages_.push_back(message); });
  }

  MemoryFileServices files_;
  RootList roots_;
  std::vector<Text> messages_;
};

TEST_F(OrganizeRunOnMemory, TestingModeOnlyLists) {
  EXPECT_EQ(Text(U"Beach01.jpg--> C:\\PICS\\Beach\r\nBeach02.jpg--> C:\\PICS\\Beach\r\n"),
            Run(U"2", true));
  EXPECT_TRUE(files_.DirectoriesMade().empty());
  EXPECT_TRUE(files_.MovesDone().empty());
  EXPECT_EQ((std::vector<Text>{U"C:\\PICS\\*.*", U"C:\\PICS\\Beach*.*"}), files_.ListingsStarted());
}

TEST_F(OrganizeRunOnMemory, MovesTakeTheListedNameToTheCapitalizedOne) {
  (void)Run(U"2");
  EXPECT_EQ(std::vector<Text>{U"C:\\PICS\\Beach"}, files_.DirectoriesMade());
  EXPECT_EQ((std::vector<std::pair<Text, Text>>{
                {U"C:\\PICS\\beach01.jpg", U"C:\\PICS\\Beach\\Beach01.jpg"},
                {U"C:\\PICS\\beach02.jpg", U"C:\\PICS\\Beach\\Beach02.jpg"}}),
            files_.MovesDone());
}

// Every failure leaves the files where they were, or moved whole, and the
// run goes on with the next step.
TEST(OrganizeRunFailures, AFailingStepIsSkippedAndNothingIsLost) {
  const Text kMoved = U"Beach01.jpg--> C:\\PICS\\Beach\r\nBeach02.jpg--> C:\\PICS\\Beach\r\n";
  const struct {
    const char* what;
    Text path;
    FsStatus status;
    FsOperation operation;
    Text moves;
  } kCases[] = {
      {"drive", U"C:\\", FsStatus::NotReady, FsOperation::MakeDriveCurrent, kMoved},
      {"directory", U"C:\\PICS", FsStatus::NotFound, FsOperation::MakeDirectoryCurrent, kMoved},
      {"listing", U"C:\\PICS", FsStatus::NotReady, FsOperation::StartListing, U""},
      {"next name", U"C:\\PICS", FsStatus::NotReady, FsOperation::NextName, U""},
      {"new directory refused", U"C:\\PICS\\Beach", FsStatus::NoPermission,
       FsOperation::MakeDirectory,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: no permission)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: no permission)\r\n"},
      {"new directory's name too long", U"C:\\PICS\\Beach", FsStatus::NameTooLong,
       FsOperation::MakeDirectory,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: the name is too long for the drive)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: the name is too long for the drive)\r\n"},
      {"new directory on a full disk", U"C:\\PICS\\Beach", FsStatus::DiskFull,
       FsOperation::MakeDirectory,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: the disk is full)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: the disk is full)\r\n"},
      {"disk full", U"C:\\PICS\\beach01.jpg", FsStatus::DiskFull, FsOperation::Move,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: the disk is full)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach\r\n"},
      {"permission", U"C:\\PICS\\Beach", FsStatus::NoPermission, FsOperation::Move,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: no permission)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: no permission)\r\n"},
      {"gone", U"C:\\PICS\\beach02.jpg", FsStatus::NotFound, FsOperation::Move,
       U"Beach01.jpg--> C:\\PICS\\Beach\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: the file is gone)\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MemoryFileServices files;
    files.AddDrive(U'C', U"SYSTEM");
    files.AddFile(U"C:\\PICS\\beach01.jpg", "b1");
    files.AddFile(U"C:\\PICS\\beach02.jpg", "b2");
    files.AddDirectory(U"C:\\other");
    files.SetCurrentDirectory(U"C:\\other");
    files.FailOn(c.path, c.status, c.operation);
    RootList roots;

    EXPECT_EQ(c.moves, OrganizeRun(files, roots, {U"c:", U"C:\\PICS", U"2", true, false}, nullptr));

    for (const char* name : {"beach01.jpg", "beach02.jpg"}) {
      const std::string content = name == std::string("beach01.jpg") ? "b1" : "b2";
      const Text stayed = U"C:\\PICS\\" + FromHostBytes(name);
      Text moved = U"C:\\PICS\\Beach\\" + FromHostBytes(name);
      moved[14] = U'B';
      EXPECT_NE(files.Exists(stayed), files.Exists(moved)) << name;
      EXPECT_EQ(content, files.Content(stayed).value_or(files.Content(moved).value_or("lost")));
    }
    EXPECT_TRUE(files.Entries(U"C:\\other").empty()) << "made in the current directory";
  }
}

TEST(OrganizeRunLimits, AFullRootListStillGathersEveryPosition) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  // 3001 roots made of letters only, so no root is a member of another, and
  // listed in the order of n.
  const auto root_of = [](int n) {
    Text letters;
    for (int i = 0; i < 3; ++i, n /= 26) letters.insert(0, 1, static_cast<char32_t>(U'a' + n % 26));
    return U"r" + letters;
  };
  for (int n = 0; n <= RootList::kSize; ++n) files.AddFile(U"C:\\R\\" + root_of(n) + U"1.jpg", "");
  RootList roots;

  const Text moves = OrganizeRun(files, roots, {U"c:", U"C:\\R", U"0", false, true}, nullptr);

  EXPECT_EQ(std::size_t{RootList::kSize}, std::count(moves.begin(), moves.end(), U'\n'));
  EXPECT_EQ(root_of(RootList::kSize - 1), roots.At(RootList::kSize));
  EXPECT_EQ(Text::npos, moves.find(root_of(RootList::kSize) + U"1.jpg"));
}

TEST(OrganizeRunLimits, ARootOfMoreThan32767FilesQualifiesByItsTrueCount) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  constexpr int kFiles = 32770;
  for (int n = 1; n <= kFiles; ++n) files.AddFile(U"C:\\BIG\\big" + Number(n, 5) + U".jpg", "");
  files.AddFile(U"C:\\BIG\\dog1.jpg", "");
  RootList roots;

  const Text moves = OrganizeRun(files, roots, {U"c:", U"C:\\BIG", U"32768", true, true}, nullptr);

  EXPECT_EQ(U"big32770", roots.At(1));
  EXPECT_EQ(std::size_t{kFiles}, std::count(moves.begin(), moves.end(), U'\n'));
  EXPECT_EQ(0u, moves.find(U"Big00001.jpg--> C:\\BIG\\Big\r\n"));
}

}  // namespace

}  // namespace quillmoor
