// The drive services with a directory read ahead keep the whole contract,
// read on a thread of their own that no other call meets in the services,
// answer the window's start-up from what they read, once, and never past a
// change.

#include "ui/listed_ahead.h"

#include <atomic>
#include <chrono>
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
  // The cases arrange the disk beneath the services, so the reading, which
  // the first asking waits for, is over before they begin.
  ContractWorld() { static_cast<void>(listed_.HostPath(U"C:\\")); }

  DriveServices& Services() { return listed_; }

 private:
  ListedAhead listed_{ContractWorld<MemoryFileServices>::Services(), U"C:\\", U"*.*"};
};

INSTANTIATE_TYPED_TEST_SUITE_P(ListedAhead, FileServicesContract, testing::Types<ListedAhead>);

namespace {

using ListedAheadTest = FrmMainTest;

// Notes the thread that lists the files, which takes a while, and every
// call that reaches the services from another thread meanwhile.
class SlowListingDisk : public CountingDisk {
 public:
  using CountingDisk::CountingDisk;

  Result<std::vector<Text>> ListMatchingFiles(const Text& directory,
                                              const Text& patterns) override {
    listing_thread = std::this_thread::get_id();
    listing = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto names = CountingDisk::ListMatchingFiles(directory, patterns);
    listing = false;
    return names;
  }

  std::thread::id listing_thread;
  std::atomic<int> met_listing = 0;

 protected:
  void Reaching() override {
    if (listing && std::this_thread::get_id() != listing_thread) ++met_listing;
  }

 private:
  std::atomic<bool> listing = false;
};

// The window is made while the directory is read on another thread, and
// its start-up takes what was read, so the disk sees each look once, as it
// does without reading ahead.
TEST_F(ListedAheadTest, StartUpIsAnsweredFromTheReadingAhead) {
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  SlowListingDisk disk(files);
  ListedAhead listed(disk, frmMain::directoryToLoad(settings), frmMain::picturePattern());

  frmMain window(listed, settings, messages, records);
  window.load();

  EXPECT_NE(std::this_thread::get_id(), disk.listing_thread);
  EXPECT_EQ(QString("C:\\PICS"), Dir1(window)->path());
  EXPECT_EQ(4, File1(window)->count());
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(0, disk.met_listing);
  for (const char* look : {"resolve", "directories", "files"}) {
    EXPECT_EQ(1, (disk.looks[{look, U"C:\\PICS"}])) << look;
  }
}

// A call that would reach the services while they read waits until the
// reading is done; the drives are answered meanwhile from what the services
// told before it began.
TEST_F(ListedAheadTest, NoCallMeetsTheReadingInTheServices) {
  SlowListingDisk disk(files);
  ListedAhead listed(disk, U"C:\\PICS", U"*.JPG");

  EXPECT_EQ(files.DriveTexts(), listed.DriveTexts());
  EXPECT_EQ(files.CurrentDrive(), listed.CurrentDrive());
  EXPECT_TRUE(listed.HostPath(U"C:\\PICS\\beach01.jpg").Ok());
  EXPECT_TRUE(listed.ResolveDirectory(U"D:\\PHOTOS").Ok());
  EXPECT_EQ(0, disk.met_listing);
  EXPECT_EQ(1, (disk.looks[{"files", U"C:\\PICS"}]));
}

// An answer read ahead is given once; after that, and after any change made
// through the services, the disk answers.
TEST_F(ListedAheadTest, AnswersAreGivenOnceAndNeverPastAChange) {
  ListedAhead listed(files, U"c:\\pics", U"*.JPG");
  // The first asking waits for the reading, which the file comes after.
  ASSERT_EQ(Text(U"C:\\PICS"), *listed.ResolveDirectory(U"c:\\pics"));
  files.AddFile(U"C:\\PICS\\beach05.jpg", "picture");  // by another program

  const std::vector<Text> read_ahead = {U"beach01.jpg", U"beach02.jpg", U"beach03.jpg"};
  EXPECT_EQ(read_ahead, *listed.ListMatchingFiles(U"C:\\PICS", U"*.JPG"));
  EXPECT_EQ(4U, listed.ListMatchingFiles(U"C:\\PICS", U"*.JPG")->size());

  ListedAhead changed(files, U"C:\\PICS", U"*.JPG");
  ASSERT_EQ(FsStatus::Ok, changed.MakeDirectory(U"C:\\PICS\\Beach"));
  ASSERT_EQ(FsStatus::Ok, changed.Move(U"C:\\PICS\\beach01.jpg", U"C:\\PICS\\Beach\\beach01.jpg"));
  EXPECT_EQ(3U, changed.ListMatchingFiles(U"C:\\PICS", U"*.JPG")->size());
  EXPECT_EQ(std::vector<Text>{U"Beach"}, *changed.ListSubdirectories(U"C:\\PICS"));
}

}  // namespace

}  // namespace quillmoor
