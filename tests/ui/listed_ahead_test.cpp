// The drive services with a directory read ahead keep the whole contract,
// answer the window's start-up from what they read, once, and never past a
// change.

#include "ui/listed_ahead.h"

#include <atomic>
#include <thread>
#include <utility>

#include "tests/support/memory_contract_world.h"
#include "tests/ui/counting_disk.h"
#include "tests/ui/frm_main_fixture.h"

namespace quillmoor {

// Reads the root of C: ahead, which every case of the suite then changes.
template <>
class ContractWorld<ListedAhead> : public ContractWorld<MemoryFileServices> {
 public:
  DriveServices& Services() { return listed_; }

 private:
  ListedAhead listed_{ContractWorld<MemoryFileServices>::Services(), U"C:\\", U"*.*", nullptr};
};

INSTANTIATE_TYPED_TEST_SUITE_P(ListedAhead, FileServicesContract, testing::Types<ListedAhead>);

namespace {

using ListedAheadTest = FrmMainTest;

// The window's start-up takes what was read while the other work ran, so
// the disk sees each look once, as it does without reading ahead.
TEST_F(ListedAheadTest, StartUpIsAnsweredFromTheReadingAhead) {
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  CountingDisk disk(files);
  std::atomic<bool> other_done = false;
  std::thread::id other_thread;
  ListedAhead listed(disk, frmMain::directoryToLoad(settings), frmMain::picturePattern(), [&] {
    other_thread = std::this_thread::get_id();
    other_done = true;
  });
  EXPECT_TRUE(other_done);
  EXPECT_NE(std::this_thread::get_id(), other_thread);
  const auto looks_ahead = disk.looks;

  frmMain window(listed, settings, messages, records);
  window.load();

  EXPECT_EQ(QString("C:\\PICS"), Dir1(window)->path());
  EXPECT_EQ(4, File1(window)->count());
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(looks_ahead, disk.looks);
  for (const char* look : {"resolve", "directories", "files"}) {
    EXPECT_EQ(1, (disk.looks[{look, U"C:\\PICS"}])) << look;
  }
}

// An answer read ahead is given once; after that, and after any change made
// through the services, the disk answers.
TEST_F(ListedAheadTest, AnswersAreGivenOnceAndNeverPastAChange) {
  ListedAhead listed(files, U"c:\\pics", U"*.JPG", nullptr);
  files.AddFile(U"C:\\PICS\\beach05.jpg", "picture");  // by another program

  const std::vector<Text> read_ahead = {U"beach01.jpg", U"beach02.jpg", U"beach03.jpg"};
  ASSERT_EQ(Text(U"C:\\PICS"), *listed.ResolveDirectory(U"c:\\pics"));
  EXPECT_EQ(read_ahead, *listed.ListMatchingFiles(U"C:\\PICS", U"*.JPG"));
  EXPECT_EQ(4U, listed.ListMatchingFiles(U"C:\\PICS", U"*.JPG")->size());

  ListedAhead changed(files, U"C:\\PICS", U"*.JPG", nullptr);
  ASSERT_EQ(FsStatus::Ok, changed.MakeDirectory(U"C:\\PICS\\Beach"));
  ASSERT_EQ(FsStatus::Ok, changed.Move(U"C:\\PICS\\beach01.jpg", U"C:\\PICS\\Beach\\beach01.jpg"));
  EXPECT_EQ(3U, changed.ListMatchingFiles(U"C:\\PICS", U"*.JPG")->size());
  EXPECT_EQ(std::vector<Text>{U"Beach"}, *changed.ListSubdirectories(U"C:\\PICS"));
}

}  // namespace

}  // namespace quillmoor
