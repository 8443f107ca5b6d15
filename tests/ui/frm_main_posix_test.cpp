// The real window on the real drive-lettered layer and the real settings
// file, over temporary folders.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/posix_file_services.h"
#include "settings/qsettings_store.h"
#include "tests/platform/temporary_drives.h"
#include "tests/ui/frm_main_fixture.h"

namespace quillmoor {

namespace {

// Relies on the /proc link to the running binary, as Linux has it; read_symlink throws where there
// is no such link.
std::string ProgramFolderOnHost() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// C: over a fresh folder holding C:\pics, E: over a folder that does not
// exist, and P: over the folder of this test program, so that the program
// folder is P:\.
class FrmMainPosixTest : public testing::Test {
 protected:
  FrmMainPosixTest()
      : c_(temporary_.Path() + "/c"),
        settings_file_(QString::fromStdString(temporary_.Path() + "/Quillmoor.ini")) {
    std::filesystem::create_directories(c_ + "/pics");
    // Four pictures and one other file. With a minimum of 2, the three beach files form a group
    // and dog1.gif stays alone.
    for (const char* name :
         {"beach01.jpg", "beach02.jpg", "beach03.gif", "dog1.gif", "notes.txt"}) {
      WriteHostFile(c_ + "/pics/" + name, std::string("bytes of ") + name);
    }
  }

  frmMain& Open() {
    window_.reset();  // before the services it uses
    files_ = std::make_unique<PosixFileServices>(DrivesFromFolders(
        {{U'C', c_}, {U'E', temporary_.Path() + "/e-missing"}, {U'P', ProgramFolderOnHost()}}));
    // The same settings file serves each Open, so a second Open in one test acts as the next start
    // of the program and finds what the earlier window stored.
    settings_ = std::make_unique<QSettingsStore>(settings_file_);
    messages_.texts.clear();
    window_ = std::make_unique<frmMain>(*files_, *settings_, messages_, records_);
    window_->load();
    return *window_;
  }

  // After a first start, with its message, the user goes to C:\pics.
  frmMain& OpenOnPics() {
    frmMain& window = Open();
    messages_.texts.clear();
    EXPECT_TRUE(Drive1(window)->selectDrive("C:"));
    EXPECT_TRUE(Dir1(window)->setPath("C:\\pics"));
    txtMinFiles(window)->setText("2");
    return window;
  }

  // Must stay ahead of `c_` and `settings_file_`: members are initialised in the order of
  // declaration, and both are built from its path.
  TemporaryFolder temporary_;
  std::string c_;
  QString settings_file_;
  std::unique_ptr<PosixFileServices> files_;
  std::unique_ptr<QSettingsStore> settings_;
  RecordingMessageBox messages_;
  MemoryRecordFolder records_;
  // Declared last and so destroyed first, while the services, messages and records it was given by
  // reference still exist.
  std::unique_ptr<frmMain> window_;
};

TEST_F(FrmMainPosixTest, AFirstStartOpensTheProgramFolder) {
  const frmMain& window = Open();

  ASSERT_EQ(1u, messages_.texts.size());
  EXPECT_EQ(QString("Start Drive/Directory set to P:\\ (default)."), messages_.texts.front());
  // The bracketed name is the last part of the host folder: a program in /build/bin would read "p:
  // [bin]".
  EXPECT_EQ(QString("p: [%1]").arg(QString::fromStdString(
                std::filesystem::path(ProgramFolderOnHost()).filename().string())),
            Drive1(window)->drive());
  EXPECT_EQ(QString("P:\\"), Dir1(window)->path());
  // What lies beside the test program varies, so the shown number is compared with the list itself
  // and not with a fixed count.
  EXPECT_EQ(QString::number(File1(window)->count()), txtNumFilesRead(window)->text());
}

TEST_F(FrmMainPosixTest, GoOrganizesTheFolderAndTheNextStartReturnsThere) {
  frmMain& window = OpenOnPics();
  // notes.txt is not a picture and does not count.
  ASSERT_EQ(QString("4"), txtNumFilesRead(window)->text());

  cmdGo(window)->click();

  // Only the beach group reaches the minimum of 2 and moves, its names now capitalised. The single
  // dog1.gif and notes.txt stay where they were.
  EXPECT_EQ((std::vector<std::string>{"Beach", "dog1.gif", "notes.txt"}),
            HostEntries(c_ + "/pics"));
  EXPECT_EQ((std::vector<std::string>{"Beach01.jpg", "Beach02.jpg", "Beach03.gif"}),
            HostEntries(c_ + "/pics/Beach"));
  // The bytes name the file they were written to, so this shows that Beach02.jpg really is the
  // former beach02.jpg.
  EXPECT_EQ(std::string("bytes of beach02.jpg"), ReadHostFile(c_ + "/pics/Beach/Beach02.jpg"));
  EXPECT_EQ(QString("Beach01.jpg--> C:\\pics\\Beach\nBeach02.jpg--> C:\\pics\\Beach\n"
                    "Beach03.gif--> C:\\pics\\Beach\n"),
            txtMoveList(window)->toPlainText());
  EXPECT_EQ((QStringList{"dog1.gif"}), Entries(*File1(window)));
  EXPECT_EQ(QString("1"), txtNumFilesRead(window)->text());

  // Open destroys the earlier window, so `window` dangles from here on and only `next` may be
  // used.
  const frmMain& next = Open();
  // No message means that the stored location was restored without falling back to the program
  // folder.
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(QString("c: [c]"), Drive1(next)->drive());
  EXPECT_EQ(QString("C:\\pics"), Dir1(next)->path());
  EXPECT_EQ(QString("2"), txtMinFiles(next)->text());
  EXPECT_EQ(QString("1"), txtNumFilesRead(next)->text());
}

TEST_F(FrmMainPosixTest, TestingModeLeavesTheDiskAsItWas) {
  frmMain& window = OpenOnPics();
  chkJustTesting(window)->setChecked(true);
  const std::vector<std::string> before = HostEntries(c_ + "/pics");

  cmdGo(window)->click();

  // The three moves are still listed, although none is carried out.
  EXPECT_EQ(3, txtMoveList(window)->toPlainText().count("--> "));
  EXPECT_EQ(before, HostEntries(c_ + "/pics"));
  EXPECT_EQ(QString("4"), txtNumFilesRead(window)->text());
}

TEST_F(FrmMainPosixTest, ADriveWhoseFolderIsMissingIsUndone) {
  frmMain& window = OpenOnPics();

  Drive1(window)->setCurrentIndex(Drive1(window)->findText("e: [e-missing]"));

  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(QString("c: [c]"), Drive1(window)->drive());
  // The drive returns to C: but the directory is now its root, not the C:\pics that was open
  // before.
  EXPECT_EQ(QString("C:\\"), Dir1(window)->path());
}

}  // namespace

}  // namespace quillmoor
