#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QCursor>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "tests/ui/frm_main_fixture.h"

namespace quillmoor {

namespace {

using FrmMainGoTest = FrmMainTest;

QStringList Lines(const QPlainTextEdit& box) {
  return box.toPlainText().split('\n', Qt::SkipEmptyParts);
}

// Hands every request to the disk, and calls `on_run` at the run's first
// request; the lists use only the browsing requests.
class WatchedDisk : public DriveServices {
 public:
  WatchedDisk(MemoryFileServices& disk, std::function<void()> on_run)
      : disk_(disk), on_run_(std::move(on_run)) {}

  FsStatus MakeDriveCurrent(const Text& drive) override {
    Watch();
    return disk_.MakeDriveCurrent(drive);
  }
  FsStatus MakeDirectoryCurrent(const Text& path) override {
    Watch();
    return disk_.MakeDirectoryCurrent(path);
  }
  FsStatus StartListing(const Text& pattern) override {
    Watch();
    return disk_.StartListing(pattern);
  }
  std::optional<Text> NextName() override {
    Watch();
    return disk_.NextName();
  }
  FsStatus MakeDirectory(const Text& path) override {
    Watch();
    return disk_.MakeDirectory(path);
  }
  FsStatus Move(const Text& from, const Text& to) override {
    Watch();
    return disk_.Move(from, to);
  }
  std::vector<Text> DriveTexts() override { return disk_.DriveTexts(); }
  char32_t CurrentDrive() override { return disk_.CurrentDrive(); }
  std::optional<Text> CurrentDirectoryOf(const Text& drive) override {
    return disk_.CurrentDirectoryOf(drive);
  }
  std::optional<Text> ResolveDirectory(const Text& path) override {
    return disk_.ResolveDirectory(path);
  }
  std::optional<std::vector<Text>> ListSubdirectories(const Text& directory) override {
    return disk_.ListSubdirectories(directory);
  }
  std::optional<std::vector<Text>> ListMatchingFiles(const Text& directory,
                                                     const Text& patterns) override {
    return disk_.ListMatchingFiles(directory, patterns);
  }
  std::optional<Text> ProgramFolder() override { return disk_.ProgramFolder(); }

 private:
  void Watch() {
    if (!on_run_) return;
    const std::function<void()> on_run = std::move(on_run_);
    on_run_ = nullptr;
    on_run();
  }

  MemoryFileServices& disk_;
  std::function<void()> on_run_;
};

TEST_F(FrmMainGoTest, ShowsWorkingAndSavesTheLocationBeforeTheRunStarts) {
  Remember("c: [root]", "C:\\PICS", "2");
  frmMain* watched = nullptr;
  QString caption_in_run;
  std::optional<Qt::CursorShape> cursor_in_run;
  std::vector<std::string> writes_before_run;
  WatchedDisk disk(files, [&] {
    caption_in_run = watched->cmdGo->text();
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) cursor_in_run = cursor->shape();
    writes_before_run = settings.writes;
  });
  frmMain window(disk, settings, messages);
  watched = &window;
  window.load();

  window.cmdGo->click();

  EXPECT_EQ(QString("Working..."), caption_in_run);
  EXPECT_EQ(Qt::WaitCursor, cursor_in_run);
  EXPECT_EQ((std::vector<std::string>{"Drive", "Directory", "MinFiles"}), writes_before_run);
  EXPECT_EQ(QString("&GO!"), window.cmdGo->text());
  EXPECT_EQ(nullptr, QGuiApplication::overrideCursor());
  EXPECT_EQ(4, Lines(*window.txtMoveList).size());
}

TEST_F(FrmMainGoTest, TestingModeListsWhatWouldMoveAndTouchesNothing) {
  frmMain& window = OpenOnPics("2");
  window.chkJustTesting->setChecked(true);
  const struct {
    bool upper_case;
    QStringList lines;
  } kCases[] = {
      {true,
       {"Beach01.jpg--> C:\\PICS\\Beach", "Beach02.jpg--> C:\\PICS\\Beach",
        "Beach03.jpg--> C:\\PICS\\Beach", "Beach04.txt--> C:\\PICS\\Beach"}},
      {false,
       {"beach01.jpg--> C:\\PICS\\beach", "beach02.jpg--> C:\\PICS\\beach",
        "beach03.jpg--> C:\\PICS\\beach", "beach04.txt--> C:\\PICS\\beach"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.upper_case);
    window.chkUppercase->setChecked(c.upper_case);

    window.cmdGo->click();

    EXPECT_EQ(c.lines, Lines(*window.txtMoveList));
    EXPECT_TRUE(files.DirectoriesMade().empty());
    EXPECT_TRUE(files.MovesDone().empty());
    EXPECT_EQ(QString("C:\\PICS"), window.Dir1->path());
    EXPECT_EQ((QStringList{"beach01.jpg", "beach02.jpg", "beach03.jpg", "dog1.gif"}),
              Entries(*window.File1));
    EXPECT_EQ(QString("4"), window.txtNumFilesRead->text());
    EXPECT_EQ(QString("C:\\PICS"), settings.values[kDirectoryKey]);
  }
}

TEST_F(FrmMainGoTest, ARealRunMovesTheFilesAndTheListsShowIt) {
  frmMain& window = OpenOnPics("3");
  ASSERT_EQ(QString("4"), window.txtNumFilesRead->text());

  window.cmdGo->click();

  EXPECT_EQ(4, Lines(*window.txtMoveList).size());
  EXPECT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach01.jpg"));
  EXPECT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach04.txt"));
  EXPECT_FALSE(files.Exists(U"C:\\PICS\\beach01.jpg"));
  // Still the directory that was organized, now with its new sub-directory.
  EXPECT_EQ(QString("c: [root]"), window.Drive1->drive());
  EXPECT_EQ(QString("C:\\PICS"), window.Dir1->path());
  EXPECT_TRUE(Entries(*window.Dir1).contains("Beach"));
  // Three pictures left the list; the text file moved too but was never counted.
  EXPECT_EQ((QStringList{"dog1.gif"}), Entries(*window.File1));
  EXPECT_EQ(QString("1"), window.txtNumFilesRead->text());
  EXPECT_EQ(QString("&GO!"), window.cmdGo->text());
}

TEST_F(FrmMainGoTest, NoRootReachingTheMinimumLeavesAnEmptyMoveList) {
  frmMain& window = OpenOnPics("5");
  window.txtMoveList->setPlainText("a line of an earlier run");

  window.cmdGo->click();

  EXPECT_TRUE(window.txtMoveList->toPlainText().isEmpty());
  EXPECT_TRUE(files.MovesDone().empty());
  EXPECT_EQ(QString("4"), window.txtNumFilesRead->text());
  EXPECT_EQ(QString("&GO!"), window.cmdGo->text());
}

TEST_F(FrmMainGoTest, SavesTheMinimumAsTheNumberItBeginsWith) {
  frmMain& window = OpenOnPics();
  window.chkJustTesting->setChecked(true);  // the settings are written in testing mode too
  const struct {
    const char* typed;
    const char* saved;
  } kCases[] = {{"3", "3"}, {"007", "7"}, {"4 files", "4"}, {"", "0"}, {"abc", "0"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    settings.values.clear();
    window.txtMinFiles->setText(c.typed);

    window.cmdGo->click();

    EXPECT_EQ(QString(c.saved), settings.values[kMinFilesKey]);
    EXPECT_EQ(QString("c: [root]"), settings.values[kDriveKey]);
    EXPECT_EQ(QString("C:\\PICS"), settings.values[kDirectoryKey]);
    EXPECT_EQ(QString(c.typed), window.txtMinFiles->text());
  }
}

TEST_F(FrmMainGoTest, TheRunTakesPlaceWhenNoSettingCanBeStored) {
  frmMain& window = OpenOnPics("2");
  settings.fail_writes = true;

  window.cmdGo->click();

  EXPECT_EQ((std::vector<std::string>{"Drive", "Directory", "MinFiles"}), settings.writes);
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach03.jpg"));
  EXPECT_EQ(QString("1"), window.txtNumFilesRead->text());
}

TEST_F(FrmMainGoTest, ALongMoveLineStaysOnOneLine) {
  const Text root(80, U'w');
  files.AddFile(U"C:\\PICS\\" + root + U"1.jpg", "jpeg");
  files.AddFile(U"C:\\PICS\\" + root + U"2.jpg", "jpeg");
  frmMain& window = OpenOnPics("2");
  window.chkJustTesting->setChecked(true);
  window.show();

  window.cmdGo->click();
  QCoreApplication::processEvents();

  QTextBlock longest = window.txtMoveList->document()->firstBlock();
  for (QTextBlock block = longest; block.isValid(); block = block.next()) {
    if (block.text().size() > longest.text().size()) longest = block;
  }
  ASSERT_GT(longest.text().size(), 160);
  EXPECT_EQ(1, longest.layout()->lineCount());
  EXPECT_GT(window.txtMoveList->horizontalScrollBar()->maximum(), 0);
}

}  // namespace

}  // namespace quillmoor
