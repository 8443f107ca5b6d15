/*
 * Clicks GO on a window over the in-memory disk and checks the run from start to end: settings
 * saved, files moved or merely listed, lists reread, button and cursor restored. Most tests use
 * the fixture's disk directly and compare the controls with the moves it recorded. Two tests put a
 * WatchedDisk between window and disk, whose hook runs inside the click and can look at the window
 * mid-run or throw. Such a disk is built before its window and outlives it, as the window works
 * through it.
 */
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCursor>
#include <QGuiApplication>
#include <QScrollBar>

#include "core/forwarding_drive_services.h"
#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/warning_log.h"

namespace quillmoor {

namespace {

using FrmMainGoTest = FrmMainTest;

// Empty parts are dropped, so a closing line break adds no entry and the size is the number of
// moves listed.
QStringList Lines(const MoveListBox& box) {
  return box.toPlainText().split('\n', Qt::SkipEmptyParts);
}

// Hands every request to the disk, and calls `on_run` once the run's first
// request is answered; the lists use only the browsing requests, which pass
// the hook by.
class WatchedDisk : public ForwardingDriveServices {
 public:
  // The disk is handed to the base class for forwarding; an empty `on_run` makes this a plain
  // pass-through.
  WatchedDisk(MemoryFileServices& disk, std::function<void()> on_run)
      : ForwardingDriveServices(disk), on_run_(std::move(on_run)) {}

 protected:
  // The hook fires once. It is taken out of the member before the call, so a request made from
  // inside it cannot start it again, and it stays disarmed even when it throws. The explicit null
  // is needed because a moved-from std::function may still hold a target.
  void BetweenCalls() override {
    if (!on_run_) return;
    const std::function<void()> on_run = std::move(on_run_);
    on_run_ = nullptr;
    on_run();
  }

 private:
  std::function<void()> on_run_;
};

TEST_F(FrmMainGoTest, ShowsWorkingAndSavesTheLocationBeforeTheRunStarts) {
  Remember("c: [root]", "C:\\PICS", "2");
  // The hook needs the window and the window needs the disk, so the pointer is filled in after
  // both exist. This is in time, as the hook waits for a run and none starts before the click.
  frmMain* watched = nullptr;
  QString caption_in_run;
  std::optional<Qt::CursorShape> cursor_in_run;
  std::vector<std::string> writes_before_run;
  WatchedDisk disk(files, [&] {
    caption_in_run = cmdGo(*watched)->text();
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) cursor_in_run = cursor->shape();
    // Copied at the run's first request, so a setting saved later in the run would be missing from
    // the copy and fail the comparison.
    writes_before_run = settings.writes;
  });
  MemoryRecordFolder records;
  frmMain window(disk, settings, messages, records);
  watched = &window;
  window.load();

  cmdGo(window)->click();

  EXPECT_EQ(QString("Working..."), caption_in_run);
  // An empty optional equals no shape, so this also fails when no override cursor was set or the
  // hook never ran.
  EXPECT_EQ(Qt::WaitCursor, cursor_in_run);
  EXPECT_EQ((std::vector<std::string>{"Drive", "Directory", "MinFiles"}), writes_before_run);
  EXPECT_EQ(QString("&GO!"), cmdGo(window)->text());
  EXPECT_EQ(nullptr, QGuiApplication::overrideCursor());
  EXPECT_EQ(4, Lines(*txtMoveList(window)).size());
}

TEST_F(FrmMainGoTest, AnExceptionInTheRunIsLoggedAndTheWindowTakesTheNextClick) {
  Remember("c: [root]", "C:\\PICS", "2");
  // The hook throws from within a disk request, so the exception passes through the run's own code
  // before the click handler has to deal with it.
  WatchedDisk disk(files, [] { throw std::runtime_error("the disk went away"); });
  MemoryRecordFolder records;
  frmMain window(disk, settings, messages, records);
  window.load();
  const WarningLog log;

  cmdGo(window)->click();

  ASSERT_EQ(1, log.Warnings().size());
  EXPECT_TRUE(log.Warnings().front().contains("the disk went away"))
      << log.Warnings().front().toStdString();
  // Caption and cursor were changed before the exception, so these two checks show that they are
  // restored on the failing path too.
  EXPECT_EQ(QString("&GO!"), cmdGo(window)->text());
  EXPECT_EQ(nullptr, QGuiApplication::overrideCursor());
  EXPECT_TRUE(files.MovesDone().empty());
  EXPECT_TRUE(messages.texts.empty());

  cmdGo(window)->click();  // the disk answers again

  EXPECT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach01.jpg"));
  // The second run moved the three beach pictures, which leaves dog1.gif as the one counted.
  EXPECT_EQ(QString("1"), txtNumFilesRead(window)->text());
  EXPECT_EQ(1, log.Warnings().size());
}

TEST_F(FrmMainGoTest, TestingModeListsWhatWouldMoveAndTouchesNothing) {
  frmMain& window = OpenOnPics("2");
  chkJustTesting(window)->setChecked(true);
  // With a minimum of 2 the root "beach" qualifies through its four files, beach04.txt among them.
  // The roots "dog" and "notes" have one file each, so they get no line. The option changes the
  // case of both file and folder names.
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
  // Both cases share one window and one disk. That works because testing mode moves nothing, so
  // the second pass starts from the same files.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.upper_case);
    chkUppercase(window)->setChecked(c.upper_case);

    cmdGo(window)->click();

    EXPECT_EQ(c.lines, Lines(*txtMoveList(window)));
    EXPECT_TRUE(files.DirectoriesMade().empty());
    EXPECT_TRUE(files.MovesDone().empty());
    EXPECT_EQ(QString("C:\\PICS"), Dir1(window)->path());
    EXPECT_EQ((QStringList{"beach01.jpg", "beach02.jpg", "beach03.jpg", "dog1.gif"}),
              Entries(*File1(window)));
    EXPECT_EQ(QString("4"), txtNumFilesRead(window)->text());
    // Testing mode holds back the moves, not the settings: the location is still stored.
    EXPECT_EQ(QString("C:\\PICS"), settings.values[kDirectoryKey]);
  }
}

TEST_F(FrmMainGoTest, ARealRunMovesTheFilesAndTheListsShowIt) {
  // The minimum of 3 lies below the four files of "beach" and above the single files of the other
  // roots, so one directory is made.
  frmMain& window = OpenOnPics("3");
  ASSERT_EQ(QString("4"), txtNumFilesRead(window)->text());

  cmdGo(window)->click();

  EXPECT_EQ(4, Lines(*txtMoveList(window)).size());
  EXPECT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach01.jpg"));
  EXPECT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach04.txt"));
  EXPECT_FALSE(files.Exists(U"C:\\PICS\\beach01.jpg"));
  // Still the directory that was organized, now with its new sub-directory.
  EXPECT_EQ(QString("c: [root]"), Drive1(window)->drive());
  EXPECT_EQ(QString("C:\\PICS"), Dir1(window)->path());
  EXPECT_TRUE(Entries(*Dir1(window)).contains("Beach"));
  // Three pictures left the list; the text file moved too but was never counted.
  EXPECT_EQ((QStringList{"dog1.gif"}), Entries(*File1(window)));
  EXPECT_EQ(QString("1"), txtNumFilesRead(window)->text());
  EXPECT_EQ(QString("&GO!"), cmdGo(window)->text());
}

TEST_F(FrmMainGoTest, NoRootReachingTheMinimumLeavesAnEmptyMoveList) {
  // One more than the four files of "beach", the largest group, so no root qualifies.
  frmMain& window = OpenOnPics("5");
  // Without old text in the box, an empty box after the run would not show that the run cleared
  // it.
  txtMoveList(window)->setPlainText("a line of an earlier run");

  cmdGo(window)->click();

  EXPECT_TRUE(txtMoveList(window)->toPlainText().isEmpty());
  EXPECT_TRUE(files.MovesDone().empty());
  EXPECT_EQ(QString("4"), txtNumFilesRead(window)->text());
  EXPECT_EQ(QString("&GO!"), cmdGo(window)->text());
}

TEST_F(FrmMainGoTest, SavesTheMinimumAsTheNumberItBeginsWith) {
  frmMain& window = OpenOnPics();
  chkJustTesting(window)->setChecked(true);  // the settings are written in testing mode too
  // Leading digits count and the rest is ignored: "4 files" gives 4 and "007" gives 7, without its
  // zeros. Text with no leading digit, or no text, gives 0.
  const struct {
    const char* typed;
    const char* saved;
  } kCases[] = {{"3", "3"}, {"007", "7"}, {"4 files", "4"}, {"", "0"}, {"abc", "0"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    // Emptied on each pass, so the values checked below must come from this click and not from an
    // earlier one.
    settings.values.clear();
    txtMinFiles(window)->setText(c.typed);

    cmdGo(window)->click();

    EXPECT_EQ(QString(c.saved), settings.values[kMinFilesKey]);
    EXPECT_EQ(QString("c: [root]"), settings.values[kDriveKey]);
    EXPECT_EQ(QString("C:\\PICS"), settings.values[kDirectoryKey]);
    // The number is normalized for the store alone; the box keeps what was typed.
    EXPECT_EQ(QString(c.typed), txtMinFiles(window)->text());
  }
}

TEST_F(FrmMainGoTest, TheRunTakesPlaceWhenNoSettingCanBeStored) {
  frmMain& window = OpenOnPics("2");
  settings.fail_writes = true;

  cmdGo(window)->click();

  // The store notes the attempts even though they fail. All three are there, so one failed write
  // does not stop the next.
  EXPECT_EQ((std::vector<std::string>{"Drive", "Directory", "MinFiles"}), settings.writes);
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach03.jpg"));
  EXPECT_EQ(QString("1"), txtNumFilesRead(window)->text());
}

TEST_F(FrmMainGoTest, ALongMoveLineStaysOnOneLine) {
  const Text root(80, U'w');
  files.AddFile(U"C:\\PICS\\" + root + U"1.jpg", "jpeg");
  files.AddFile(U"C:\\PICS\\" + root + U"2.jpg", "jpeg");
  frmMain& window = OpenOnPics("2");
  chkJustTesting(window)->setChecked(true);
  window.show();

  cmdGo(window)->click();
  // Lets pending layout work finish, so the scroll bar's range is up to date when it is read
  // below.
  QCoreApplication::processEvents();

  // One line of the text, reached in full with the horizontal scroll bar.
  MoveListBox& box = *txtMoveList(window);
  QString longest;
  for (const QString& line : Lines(box)) longest = line.size() > longest.size() ? line : longest;
  // Guards the width check: a line broken into pieces would leave a short `longest`, which could
  // fit without proving anything.
  ASSERT_GT(longest.size(), 160);
  // The bar's maximum plus the visible width is the full width that can be reached by scrolling.
  EXPECT_GE(box.horizontalScrollBar()->maximum() + box.viewport()->width(),
            box.fontMetrics().horizontalAdvance(longest));
  EXPECT_GT(txtMoveList(window)->horizontalScrollBar()->maximum(), 0);
}

}  // namespace

}  // namespace quillmoor
