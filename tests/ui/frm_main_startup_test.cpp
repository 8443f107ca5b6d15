#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "tests/ui/counting_disk.h"
#include "tests/ui/frm_main_fixture.h"
#include "ui/qt_text.h"

namespace quillmoor {

namespace {

struct StartUpCase {
  const char* name;
  // What the store holds; nothing at all when unset.
  std::optional<QStringList> remembered = std::nullopt;
  bool store_unreadable = false;
  const char32_t* current_directory = nullptr;  // of drive C:, when not its root
  const char32_t* program_folder = U"C:\\TOOLS";
  const char32_t* files_unlistable = nullptr;  // a directory whose files cannot be listed
  // The one message, or none.
  const char* message = nullptr;
  const char* drive = "";
  const char* directory = "";
  const char* minimum = "";
  QStringList pictures = {};
};

const StartUpCase kStartUpCases[] = {
    {.name = "FirstStart",
     .message = "Start Drive/Directory set to C:\\TOOLS (default).",
     .drive = "c: [root]",
     .directory = "C:\\TOOLS",
     .minimum = "",
     .pictures = {"icon.gif"}},
    // Neither list changes during the recovery; the count is shown all the same.
    {.name = "FirstStartInTheProgramFolder",
     .current_directory = U"C:\\TOOLS",
     .message = "Start Drive/Directory set to C:\\TOOLS (default).",
     .drive = "c: [root]",
     .directory = "C:\\TOOLS",
     .minimum = "",
     .pictures = {"icon.gif"}},
    {.name = "RememberedLocationWorks",
     .remembered = QStringList{"d: [USB]", "D:\\PHOTOS", "2"},
     .message = nullptr,
     .drive = "d: [USB]",
     .directory = "D:\\PHOTOS",
     .minimum = "2",
     .pictures = {"sea1.jpg", "sea2.JPG"}},
    // The stored minimum is shown as stored, whatever it reads as.
    {.name = "MinimumShownUnchanged",
     .remembered = QStringList{"c: [root]", "C:\\PICS", "007x"},
     .message = nullptr,
     .drive = "c: [root]",
     .directory = "C:\\PICS",
     .minimum = "007x",
     .pictures = {"beach01.jpg", "beach02.jpg", "beach03.jpg", "dog1.gif"}},
    // The drive is selected, then the directory fails: the minimum read before stays.
    {.name = "RememberedDirectoryDeleted",
     .remembered = QStringList{"d: [USB]", "D:\\GONE", "3"},
     .message = "Start Drive/Directory set to C:\\TOOLS (default).",
     .drive = "c: [root]",
     .directory = "C:\\TOOLS",
     .minimum = "3",
     .pictures = {"icon.gif"}},
    {.name = "RememberedDriveNotReady",
     .remembered = QStringList{"e: [CDROM]", "E:\\PICS", "4"},
     .message = "Start Drive/Directory set to C:\\TOOLS (default).",
     .drive = "c: [root]",
     .directory = "C:\\TOOLS",
     .minimum = "4",
     .pictures = {"icon.gif"}},
    {.name = "RememberedDriveGone",
     .remembered = QStringList{"q: [OLD]", "Q:\\PICS", "5"},
     .message = "Start Drive/Directory set to C:\\TOOLS (default).",
     .drive = "c: [root]",
     .directory = "C:\\TOOLS",
     .minimum = "5",
     .pictures = {"icon.gif"}},
    // The directory opens but its files cannot be listed: the step fails all the same.
    {.name = "RememberedDirectoryUnlistable",
     .remembered = QStringList{"c: [root]", "C:\\PICS", "2"},
     .files_unlistable = U"C:\\PICS",
     .message = "Start Drive/Directory set to C:\\TOOLS (default).",
     .drive = "c: [root]",
     .directory = "C:\\TOOLS",
     .minimum = "2",
     .pictures = {"icon.gif"}},
    // A failed read ends the restore before the minimum is read.
    {.name = "StoreUnreadable",
     .remembered = QStringList{"d: [USB]", "D:\\PHOTOS", "2"},
     .store_unreadable = true,
     .message = "Start Drive/Directory set to C:\\TOOLS (default).",
     .drive = "c: [root]",
     .directory = "C:\\TOOLS",
     .minimum = "",
     .pictures = {"icon.gif"}},
    // A program reached by a network path has no drive to fall back to: the
    // window stays where it opened.
    {.name = "ProgramFolderWithoutDrive",
     .current_directory = U"C:\\PICS",
     .program_folder = U"\\\\server\\tools",
     .message = "Start Drive/Directory set to \\\\server\\tools (default).",
     .drive = "c: [root]",
     .directory = "C:\\PICS",
     .minimum = "",
     .pictures = {"beach01.jpg", "beach02.jpg", "beach03.jpg", "dog1.gif"}},
};

void PrintTo(const StartUpCase& c, std::ostream* out) { *out << c.name; }

class FrmMainStartUpTest : public FrmMainTest, public testing::WithParamInterface<StartUpCase> {};

TEST_P(FrmMainStartUpTest, RestoresTheLocationOrFallsBackToTheProgramFolder) {
  const StartUpCase& c = GetParam();
  if (c.remembered) Remember((*c.remembered)[0], (*c.remembered)[1], (*c.remembered)[2]);
  settings.fail_reads = c.store_unreadable;
  if (c.current_directory) files.SetCurrentDirectory(c.current_directory);
  files.SetProgramFolder(c.program_folder);
  if (c.files_unlistable) {
    files.FailOn(c.files_unlistable, FsStatus::NoPermission, FsOperation::ListMatchingFiles);
  }

  const frmMain& window = Open();

  if (c.message) {
    ASSERT_EQ(1u, messages.texts.size());
    EXPECT_EQ(QString(c.message), messages.texts.front());
  } else {
    EXPECT_TRUE(messages.texts.empty());
  }
  EXPECT_EQ(QString(c.drive), Drive1(window)->drive());
  EXPECT_EQ(QString(c.directory), Dir1(window)->path());
  EXPECT_EQ(QString(c.directory), File1(window)->path());
  EXPECT_EQ(c.pictures, Entries(*File1(window)));
  EXPECT_EQ(QString::number(c.pictures.size()), txtNumFilesRead(window)->text());
  EXPECT_EQ(QString(c.minimum), txtMinFiles(window)->text());
  EXPECT_TRUE(txtMoveList(window)->toPlainText().isEmpty());
  EXPECT_EQ(QStringLiteral("*.GIF;*.JPG; *.JPEG"), File1(window)->pattern());
  EXPECT_TRUE(settings.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FrmMainStartUpTest, testing::ValuesIn(kStartUpCases),
                         [](const testing::TestParamInfo<StartUpCase>& info) {
                           return std::string(info.param.name);
                         });

// On a share every look is a round trip: start-up resolves and lists the
// remembered directory once, and looks nowhere else; the lists do not open
// first where the drive stands (here its root).
TEST_F(FrmMainTest, StartUpLooksAtEachPlaceOnce) {
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  CountingDisk disk(files);
  frmMain window(disk, settings, messages, records);
  window.load();

  ASSERT_EQ(QString("C:\\PICS"), File1(window)->path());
  EXPECT_EQ(4, File1(window)->count());
  for (const auto& [look, times] : disk.looks) {
    EXPECT_EQ(1, times) << look.first << " " << toQString(look.second).toStdString();
    EXPECT_EQ(Text(U"C:\\PICS"), look.second) << look.first;
  }
  EXPECT_EQ(1, disk.looks.count({"files", U"C:\\PICS"}));
}

}  // namespace

}  // namespace quillmoor
