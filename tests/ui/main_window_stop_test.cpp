// A GO or an Undo at work stops between two files on Esc, on the Stop
// button and on closing the window with a yes: what moved so far is listed
// and recorded, the rest stays, and Undo puts everything back.
#include <functional>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/forwarding_drive_services.h"
#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/recording_desktop.h"
#include "ui/main_window.h"

namespace quillmoor {

namespace {

// Hands every request to the disk and calls a hook once, at a moment of a
// run: after the step that leaves a number of files moved or put back (a
// sub-directory made counts for none), or a number of names listed.
class SteppedDisk : public ForwardingDriveServices {
 public:
  explicit SteppedDisk(MemoryFileServices& disk) : ForwardingDriveServices(disk) {}

  void AfterFiles(int files, std::function<void()> on_step) { At(files, -1, std::move(on_step)); }
  void AfterNames(int names, std::function<void()> on_step) { At(-1, names, std::move(on_step)); }

  FsStatus MakeDirectory(const Text& path) override {
    const FsStatus made = ForwardingDriveServices::MakeDirectory(path);
    if (files_done_ == after_files_) Stepped();
    return made;
  }
  bool NextNameInto(Text& name) override {
    const bool listed = ForwardingDriveServices::NextNameInto(name);
    if (listed) ++names_listed_;
    if (names_listed_ == after_names_) Stepped();
    return listed;
  }
  FsStatus Move(const Text& from, const Text& to) override {
    const FsStatus moved = ForwardingDriveServices::Move(from, to);
    if (++files_done_ == after_files_) Stepped();
    return moved;
  }
  FsStatus PutBack(const Text& from, const Text& to) override {
    const FsStatus put_back = ForwardingDriveServices::PutBack(from, to);
    if (++files_done_ == after_files_) Stepped();
    return put_back;
  }

 private:
  void At(int files, int names, std::function<void()> on_step) {
    files_done_ = 0;
    names_listed_ = 0;
    after_files_ = files;
    after_names_ = names;
    on_step_ = std::move(on_step);
  }

  void Stepped() {
    if (!on_step_) return;
    const std::function<void()> on_step = std::move(on_step_);
    on_step_ = nullptr;
    on_step();
  }

  std::function<void()> on_step_;
  int after_files_ = -1;
  int after_names_ = -1;
  int files_done_ = 0;
  int names_listed_ = 0;
};

enum class StopBy { Escape, StopButton, ClosingWithYes };

const char* Named(StopBy by) {
  switch (by) {
    case StopBy::Escape: return "Esc";
    case StopBy::StopButton: return "the Stop button";
    case StopBy::ClosingWithYes: return "closing with yes";
  }
  return "";
}

const StopBy kStops[] = {StopBy::Escape, StopBy::StopButton, StopBy::ClosingWithYes};

// C:\PICS as the fixture has it, and three cat pictures: a GO with the
// minimum 2 moves beach01.jpg to beach04.txt into Beach, then cat1.jpg to
// cat3.jpg into Cat.
class MainWindowStopTest : public FrmMainTest {
 protected:
  MainWindowStopTest() {
    for (const char32_t* name : {U"cat1.jpg", U"cat2.jpg", U"cat3.jpg"}) {
      files.AddFile(Text(U"C:\\PICS\\") + name, "picture");
    }
    Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
    before_ = files.Entries(U"C:\\PICS");
  }

  /// The program started anew on C:\PICS: a new window over the same disk
  /// and records, shown.
  MainWindow& Start() {
    main_window = std::make_unique<MainWindow>(disk, settings, messages, records, desktop);
    main_window->client().load();
    main_window->show();
    main_window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main_window.get()));
    return *main_window;
  }

  /// What the user does at that moment of the run.
  void Stop(StopBy by) {
    MainWindow& window = *main_window;
    EXPECT_TRUE(window.stopButton()->isVisible());
    switch (by) {
      case StopBy::Escape: QTest::keyClick(cmdGo(window.client()), Qt::Key_Escape); break;
      case StopBy::StopButton: QTest::mouseClick(window.stopButton(), Qt::LeftButton); break;
      case StopBy::ClosingWithYes:
        desktop.answer_yes = true;
        window.close();
        break;
    }
  }

  void Go() {
    chkJustTesting(main_window->client())->setChecked(false);
    cmdGo(main_window->client())->click();
  }

  /// Takes back what is left to undo, in a window started anew where the
  /// last one closed, and checks that C:\PICS is as it was before any GO.
  void UndoAllAndCheck() {
    if (!main_window->isVisible()) Start();
    main_window->undoAction()->trigger();
    EXPECT_EQ(before_, files.Entries(U"C:\\PICS"));
    EXPECT_FALSE(main_window->undoAction()->isEnabled());
  }

  [[nodiscard]] QString Summary() const { return main_window->summaryLabel()->text(); }

  SteppedDisk disk{files};
  RecordingDesktop desktop;
  std::unique_ptr<MainWindow> main_window;

 private:
  std::vector<Text> before_;
};

// Files moved when the stop comes, with the summary the GO then shows.
struct GoMoment {
  int moved;
  const char* summary;
};

const GoMoment kGoMoments[] = {
    {0, "0 moved into 0 folders"},
    {1, "1 moved into 1 folder"},
    {4, "4 moved into 1 folder"},
    {6, "6 moved into 2 folders"},
};

TEST_F(MainWindowStopTest, AStoppedGoListsAndRecordsWhatMovedLeavesTheRestAndUndoPutsItBack) {
  for (const StopBy by : kStops) {
    for (const GoMoment& moment : kGoMoments) {
      SCOPED_TRACE(testing::Message() << Named(by) << " after " << moment.moved << " moved");
      MainWindow& window = Start();
      desktop.answer_yes = false;
      disk.AfterFiles(moment.moved, [&] { Stop(by); });
      const std::size_t moves_before = files.MovesDone().size();

      Go();

      EXPECT_EQ(static_cast<std::size_t>(moment.moved), files.MovesDone().size() - moves_before);
      const QString list = window.client().moveListText();
      EXPECT_EQ(moment.moved, list.count("--> "));
      EXPECT_EQ(QString(moment.summary) + ", stopped: the other files stayed where they were",
                Summary());
      EXPECT_EQ(QString("&GO!"), cmdGo(window.client())->text());
      EXPECT_FALSE(window.stopButton()->isVisible());
      EXPECT_EQ(by != StopBy::ClosingWithYes, window.isVisible());
      if (moment.moved > 0) {
        EXPECT_TRUE(window.undoAction()->isEnabled());
        EXPECT_EQ(QString("&Undo GO in C:\\PICS (%1 files)").arg(moment.moved),
                  window.undoAction()->text());
      }
      UndoAllAndCheck();
    }
  }
}

TEST_F(MainWindowStopTest, ClosingWithNoLetsTheGoFinishAndKeepsTheWindow) {
  MainWindow& window = Start();
  desktop.answer_yes = false;
  disk.AfterFiles(2, [&] { window.close(); });

  Go();

  EXPECT_EQ(1, desktop.questions.size());
  EXPECT_TRUE(desktop.questions.front().startsWith("Stop the work in progress"));
  EXPECT_EQ(7u, files.MovesDone().size());
  EXPECT_EQ(QString("7 moved into 2 folders"), Summary());
  EXPECT_TRUE(window.isVisible());
  UndoAllAndCheck();
}

TEST_F(MainWindowStopTest, ClosingWhenNothingIsAtWorkAsksNothing) {
  MainWindow& window = Start();
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(desktop.questions.empty());
}

TEST_F(MainWindowStopTest, AStoppedUndoLeavesTheRestForTheNextUndo) {
  for (const StopBy by : kStops) {
    for (const int put_back : {1, 4, 6}) {
      SCOPED_TRACE(testing::Message() << Named(by) << " after " << put_back << " put back");
      MainWindow& window = Start();
      desktop.answer_yes = false;
      Go();
      ASSERT_EQ(QString("7 moved into 2 folders"), Summary());
      disk.AfterFiles(put_back, [&] { Stop(by); });

      window.undoAction()->trigger();

      EXPECT_EQ(put_back, window.client().moveListText().count("<-- "));
      EXPECT_EQ(
          QString("put back %1 files, stopped: the next Undo puts back the rest").arg(put_back),
          Summary());
      EXPECT_EQ(by != StopBy::ClosingWithYes, window.isVisible());
      if (window.isVisible()) {
        EXPECT_EQ(QString("&Undo GO in C:\\PICS (%1 files)").arg(7 - put_back),
                  window.undoAction()->text());
      }
      UndoAllAndCheck();
    }
  }
}

// Only a stop gets through: the user's clicks, keys and shortcuts meanwhile
// start nothing and change nothing.
TEST_F(MainWindowStopTest, DuringARunTheWindowTakesNoOtherInput) {
  MainWindow& window = Start();
  frmMain& client = window.client();
  chkJustTesting(client)->setChecked(false);
  disk.AfterFiles(1, [&] {
    QTest::keyClick(txtMinFiles(client), Qt::Key_5);
    QTest::keyClick(cmdGo(client), Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(cmdGo(client), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(cmdGo(client), Qt::Key_Q, Qt::ControlModifier);
    QTest::mouseClick(chkUppercase(client), Qt::LeftButton);
    QTest::mouseClick(cmdGo(client), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
  });

  cmdGo(client)->click();

  EXPECT_EQ(QString("2"), txtMinFiles(client)->text());
  EXPECT_TRUE(chkUppercase(client)->isChecked());
  EXPECT_TRUE(desktop.questions.empty());
  EXPECT_EQ(7u, files.MovesDone().size());
  EXPECT_EQ(QString("7 moved into 2 folders"), Summary());
  // Once the run has ended, the window takes input again, and Esc does nothing.
  QTest::keyClick(txtMinFiles(client), Qt::Key_Escape);
  QTest::keyClick(txtMinFiles(client), Qt::Key_End);
  QTest::keyClick(txtMinFiles(client), Qt::Key_5);
  EXPECT_EQ(QString("25"), txtMinFiles(client)->text());
  EXPECT_TRUE(window.isVisible());
}

// The tally lists the 9 files of C:\PICS; the stop comes after the second
// name of the listing of Beach's members, which still gets its line.
TEST_F(MainWindowStopTest, AStoppedTestingGoShowsTheLinesSoFarAndSaysItIsNotComplete) {
  for (const StopBy by : {StopBy::Escape, StopBy::StopButton}) {
    SCOPED_TRACE(Named(by));
    MainWindow& window = Start();
    chkJustTesting(window.client())->setChecked(true);
    disk.AfterNames(11, [&] { Stop(by); });

    cmdGo(window.client())->click();

    EXPECT_EQ((QStringList{"Beach01.jpg--> C:\\PICS\\Beach", "Beach02.jpg--> C:\\PICS\\Beach", ""}),
              window.client().moveListText().split('\n'));
    EXPECT_EQ(QString("testing: 2 would move into 1 folder, stopped: the list is not complete"),
              Summary());
    EXPECT_TRUE(files.MovesDone().empty());
  }
}

}  // namespace

}  // namespace quillmoor
