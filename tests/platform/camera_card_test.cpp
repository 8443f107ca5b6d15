// Pictures arrive on camera cards, FAT or exFAT: names that ignore letter
// case, no hard links, no rename that refuses to replace. A run on a card,
// and a move from a card to an ext4 folder, give what they give on ext4:
// nothing replaced, nothing lost.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "core/go_recorder.h"
#include "core/organize_run.h"
#include "core/undo_go.h"
#include "platform/posix_file_services.h"
#include "tests/platform/temporary_drives.h"
#include "tests/support/memory_record_folder.h"

namespace quillmoor {

namespace {

bool Runs(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::optional<std::string> Output(const std::string& command) {
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  if (::pclose(pipe) != 0) return std::nullopt;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// A card image of one file system, made and mounted through FUSE in a fresh
// folder; `Why()` says what was missing when it could not be.
class MountedCard {
 public:
  explicit MountedCard(const std::string& kind) {
    image_ = folder_.Path() + "/card.img";
    mount_ = folder_.Path() + "/card";
    ::mkdir(mount_.c_str(), 0755);
    const bool fat = kind == "FAT";
    const std::string make = fat ? "mkfs.fat" : "mkfs.exfat";
    const std::string fuse = fat ? "fusefat" : "mount.exfat-fuse";
    for (const std::string& tool : {make, fuse, std::string("fusermount")}) {
      if (!Runs("command -v " + tool)) {
        why_ = tool + " is not installed";
        return;
      }
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
      why_ = "FUSE is unavailable (/dev/fuse)";
      return;
    }
    if (!Runs("truncate -s 64M '" + image_ + "'") || !Runs(make + " '" + image_ + "'")) {
      why_ = "the image could not be made";
      return;
    }
    std::string source = image_;
    if (!fat) {
      // As root the exFAT driver wants a block device: a loop device.
      const std::optional<std::string> device = Output("losetup -f --show '" + image_ + "'");
      if (!device) {
        why_ = "no loop device for the exFAT image";
        return;
      }
      device_ = *device;
      source = device_;
    }
    // A file removed while still open would stay under a hidden name until
    // FUSE hears it closed, which it may hear late; a card in a kernel
    // driver has no such name, so the mount removes at once.
    const std::string options = fat ? " -o rw+,hard_remove " : " -o hard_remove ";
    if (!Runs(fuse + options + "'" + source + "' '" + mount_ + "'")) {
      why_ = fuse + " could not mount the image";
      return;
    }
    mounted_ = true;
  }
  ~MountedCard() {
    if (mounted_) (void)Runs("fusermount -u '" + mount_ + "'");
    if (!device_.empty()) (void)Runs("losetup -d '" + device_ + "'");
  }
  MountedCard(const MountedCard&) = delete;
  MountedCard& operator=(const MountedCard&) = delete;

  [[nodiscard]] bool Mounted() const { return mounted_; }
  [[nodiscard]] const std::string& Why() const { return why_; }
  [[nodiscard]] const std::string& Folder() const { return mount_; }

 private:
  TemporaryFolder folder_;
  std::string image_, mount_, device_, why_;
  bool mounted_ = false;
};

// Every regular file below a host folder, path relative to it => content.
std::map<std::string, std::string> Tree(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files[std::filesystem::relative(entry.path(), folder).string()] =
        ReadHostFile(entry.path().string()).value_or("unreadable");
  }
  return files;
}

// A camera's folder: two roots, a file already in a sub-directory of another
// letter case, single files that stay.
void SeedPictures(const std::string& folder) {
  std::filesystem::create_directories(folder + "/pics/beach");
  for (const char* name : {"beach01.jpg", "Beach02.JPG", "beach03.jpg", "dog1.jpg", "dog2.jpg",
                           "sunset1.jpg", "harbour.jpg"}) {
    ASSERT_TRUE(WriteHostFile(folder + "/pics/" + name, name));
  }
  ASSERT_TRUE(WriteHostFile(folder + "/pics/beach/Beach03.jpg", "earlier"));
}

Text RunOn(const std::string& folder) {
  PosixFileServices fs(DrivesFromFolders({{U'C', folder}}));
  RootList roots;
  return OrganizeRun(fs, roots, {U"c:", U"C:\\pics", U"2", true, false}, nullptr);
}

class CameraCard : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!card_.Mounted()) GTEST_SKIP() << GetParam() << " card not mounted: " << card_.Why();
  }
  MountedCard card_{GetParam()};
};

}  // namespace

TEST_P(CameraCard, ARunGivesWhatItGivesOnExt4) {
  TemporaryFolder ext4;
  SeedPictures(ext4.Path());
  SeedPictures(card_.Folder());

  const Text on_card = RunOn(card_.Folder());

  EXPECT_EQ(ToHostBytes(RunOn(ext4.Path())), ToHostBytes(on_card));
  EXPECT_NE(Text::npos, on_card.find(U"Beach03.jpg--> C:\\pics\\Beach (not moved: a file of"));
  EXPECT_EQ(Tree(ext4.Path()), Tree(card_.Folder()));
}

TEST_P(CameraCard, UndoPutsTheCardBackAsItWas) {
  SeedPictures(card_.Folder());
  const std::map<std::string, std::string> before = Tree(card_.Folder());
  PosixFileServices fs(DrivesFromFolders({{U'C', card_.Folder()}}));
  MemoryRecordFolder records;
  GoRecorder recorder(records, fs.HostPath(U"C:\\pics"), "2026-12-22T08:00:00Z");
  RootList roots;
  (void)OrganizeRun(fs, roots, {U"c:", U"C:\\pics", U"2", true, false}, nullptr, recorder);
  recorder.Finish();
  ASSERT_NE(before, Tree(card_.Folder()));

  const UndoOutcome undo = UndoLastGo(
      fs, records, [](const Text&) {}, nullptr, nullptr);

  EXPECT_EQ(0, undo.not_put_back) << ToHostBytes(MoveListText(undo.lines));
  EXPECT_EQ(before, Tree(card_.Folder()));
  // The folder the GO made is gone; the one that was there stays.
  EXPECT_EQ((std::vector<std::string>{"Beach02.JPG", "beach", "beach01.jpg", "beach03.jpg",
                                      "dog1.jpg", "dog2.jpg", "harbour.jpg", "sunset1.jpg"}),
            HostEntries(card_.Folder() + "/pics"));
}

TEST_P(CameraCard, AMoveToAnExt4FolderLeavesTheFileOnceAndReplacesNothing) {
  TemporaryFolder ext4;
  std::filesystem::create_directories(ext4.Path() + "/Beach");
  ASSERT_TRUE(WriteHostFile(ext4.Path() + "/Beach/Beach02.jpg", "earlier"));
  std::filesystem::create_directories(card_.Folder() + "/pics");
  ASSERT_TRUE(WriteHostFile(card_.Folder() + "/pics/beach01.jpg", "first"));
  ASSERT_TRUE(WriteHostFile(card_.Folder() + "/pics/beach02.jpg", "second"));
  PosixFileServices fs(DrivesFromFolders({{U'C', card_.Folder()}, {U'D', ext4.Path()}}));

  EXPECT_EQ(FsStatus::Ok, fs.Move(U"C:\\pics\\beach01.jpg", U"D:\\Beach\\Beach01.jpg"));
  EXPECT_EQ(FsStatus::AlreadyExists, fs.Move(U"C:\\pics\\beach02.jpg", U"D:\\Beach\\Beach02.jpg"));

  EXPECT_EQ((std::map<std::string, std::string>{{"pics/beach02.jpg", "second"}}),
            Tree(card_.Folder()));
  EXPECT_EQ((std::map<std::string, std::string>{{"Beach/Beach01.jpg", "first"},
                                                {"Beach/Beach02.jpg", "earlier"}}),
            Tree(ext4.Path()));
  EXPECT_EQ(std::vector<std::string>{"pics"}, HostEntries(card_.Folder()));
}

INSTANTIATE_TEST_SUITE_P(Cards, CameraCard, testing::Values("FAT", "exFAT"));

}  // namespace quillmoor
