/*
 * Checks what the in-memory disk does beyond the shared contract: failures injected by path and
 * kind, drives that go away, and the log of calls. Each test starts from its own small seeded
 * disk, sets up a failure, then makes the call and looks at the status and at what is left on the
 * disk.
 */
#include "tests/support/memory_file_services.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/host_text.h"
#include "tests/support/result_value.h"

namespace quillmoor {

namespace {

// C:\PICS holds beach01.jpg and the empty directory Beach.
MemoryFileServices SeededDisk() {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  files.AddFile(U"C:\\PICS\\beach01.jpg", "b1");
  files.AddDirectory(U"C:\\PICS\\Beach");
  return files;
}

TEST(MemoryFileServices, AnInjectedFailureHitsOnlyItsPathAndKindAndChangesNothing) {
  const Text kMove[] = {U"C:\\PICS\\beach01.jpg", U"C:\\PICS\\Beach\\Beach01.jpg"};
  const struct {
    const char* what;
    Text path;
    std::optional<FsOperation> only;
    FsStatus move_status;
  } kCases[] = {
      {"the source, in other letter case", U"c:/pics/BEACH01.JPG", std::nullopt,
       FsStatus::DiskFull},
      {"the target", U"C:\\PICS\\Beach\\Beach01.jpg", FsOperation::Move, FsStatus::DiskFull},
      {"the target directory", U"C:\\PICS\\BEACH", std::nullopt, FsStatus::DiskFull},
      {"the source directory", U"C:\\PICS", FsOperation::Move, FsStatus::DiskFull},
      {"another kind", U"C:\\PICS\\beach01.jpg", FsOperation::MakeDirectory, FsStatus::Ok},
      {"another path", U"C:\\PICS\\beach02.jpg", std::nullopt, FsStatus::Ok},
      {"the drive root", U"C:\\", std::nullopt, FsStatus::Ok},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MemoryFileServices files = SeededDisk();
    // A failure on a path hits a move of that entry and a move out of or into that directory, but
    // reaches no further up: the drive root holds both ends, and the move still succeeds.
    files.FailOn(c.path, FsStatus::DiskFull, c.only);
    EXPECT_EQ(c.move_status, files.Move(kMove[0], kMove[1]));
    const bool moved = c.move_status == FsStatus::Ok;
    EXPECT_EQ(!moved, files.Exists(kMove[0]));
    EXPECT_EQ(moved, files.Exists(kMove[1]));
    EXPECT_EQ(std::optional<std::string>("b1"), files.Content(moved ? kMove[1] : kMove[0]));
    // A refused move is logged with its status too, while MovesDone() counts successes. The Exists
    // and Content queries above leave no entry.
    EXPECT_EQ((std::vector<FsCall>{{FsOperation::Move, kMove[0], kMove[1], c.move_status}}),
              files.Calls());
    EXPECT_EQ(moved ? 1u : 0u, files.MovesDone().size());
  }
}

TEST(MemoryFileServices, AFailedNextNameOrAVanishedDriveEndsTheListing) {
  MemoryFileServices files = SeededDisk();
  // With a second file still to come, the missing name below can only be due to the drive.
  files.AddFile(U"C:\\PICS\\beach02.jpg", "b2");
  ASSERT_EQ(FsStatus::Ok, files.StartListing(U"C:\\PICS\\*.*"));
  EXPECT_EQ(std::optional<Text>(U"beach01.jpg"), files.NextName());
  files.SetDriveReady(U'C', false);
  EXPECT_EQ(std::nullopt, files.NextName());
  files.SetDriveReady(U'C', true);
  EXPECT_EQ(std::nullopt, files.NextName()) << "an ended listing stays ended";

  // Limited to NextName, the failure lets the listing start and strikes at the first name.
  files.FailOn(U"C:\\pics", FsStatus::NotReady, FsOperation::NextName);
  EXPECT_EQ(FsStatus::Ok, files.StartListing(U"C:\\PICS\\*.*"));
  EXPECT_EQ(std::nullopt, files.NextName());
}

TEST(MemoryFileServices, AFailedQueryOfTheWindowGivesItsStatus) {
  MemoryFileServices files = SeededDisk();
  files.FailOn(U"C:\\PICS", FsStatus::NoPermission, FsOperation::ListMatchingFiles);
  EXPECT_EQ(FsStatus::NoPermission, files.ListMatchingFiles(U"C:\\PICS", U"*.JPG").Status());
  EXPECT_EQ(std::optional<std::vector<Text>>({U"Beach"}),
            ValueOf(files.ListSubdirectories(U"C:\\PICS")));
  EXPECT_EQ(std::optional<Text>(U"C:\\PICS"), ValueOf(files.ResolveDirectory(U"c:\\pics")));
}

}  // namespace

}  // namespace quillmoor
