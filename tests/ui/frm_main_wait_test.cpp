// GO and Undo wait for another run of their directory: the window says so
// in a dialog, which can stop the waiting.
#include <functional>
#include <memory>
#include <string>

#include <QProgressDialog>
#include <QSignalSpy>
#include <QTimer>

#include "tests/support/memory_directory_locks.h"
#include "tests/ui/frm_main_fixture.h"

namespace quillmoor {

namespace {

class FrmMainWaitTest : public FrmMainTest {
 protected:
  FrmMainWaitTest() { locks.AddFolder(Pics()); }

  // The locks go by the folder's path on the host, not by its drive-lettered name.
  std::string Pics() { return files.HostPath(U"C:\\PICS").ValueOr("?"); }

  frmMain& OpenHeld() {
    frmMain& window = OpenOnPics("2");
    window.setDirectoryLocks(locks);
    // Stands in for another run, which lasts until `other` is reset or destroyed.
    other = locks.TryHold(Pics(), DirectoryLocks::Purpose::Run);
    return window;
  }

  // Calls `act` with the dialog once the window shows that it waits; tells
  // whether it showed.
  bool WhenWaiting(frmMain& window, const std::function<void(QProgressDialog&)>& act) {
    bool showed = false;
    auto* timer = new QTimer(&window);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [&window, &showed, act, timer] {
      auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("directoryWait"));
      // The dialog may exist before it is on screen; the next tick, 20 ms later, looks again.
      if (dialog == nullptr || !dialog->isVisible()) return;
      showed = true;
      // Stopped before `act`, so that `act` runs once even if it lets further events through.
      timer->stop();
      act(*dialog);
    });
    timer->start();
    // Returns only when GO is over, any waiting included, so the timer has to be running already
    // and ticks during the wait.
    cmdGo(window)->click();
    // The timer belongs to the window and outlives this call, while its callback refers to the
    // local `showed`; no tick may come after the return.
    timer->stop();
    return showed;
  }

  // Declared before `other`, so that the hold is destroyed before the locks it came from.
  MemoryDirectoryLocks locks;
  std::unique_ptr<DirectoryHold> other;
};

TEST_F(FrmMainWaitTest, AGoStopsWaitingWhenTheUserSaysSoAndMovesNothing) {
  frmMain& window = OpenHeld();
  QSignalSpy summary(&window, &frmMain::summaryChanged);

  EXPECT_TRUE(WhenWaiting(window, [](QProgressDialog& dialog) { dialog.cancel(); }));

  EXPECT_TRUE(files.Exists(U"C:\\PICS\\beach01.jpg"));
  EXPECT_FALSE(files.Exists(U"C:\\PICS\\Beach"));
  ASSERT_EQ(1, summary.count());
  EXPECT_EQ(QString("GO did not start: another run is at work in C:\\PICS"),
            summary.at(0).at(0).toString());
  EXPECT_EQ(QString("&GO!"), cmdGo(window)->text());
  EXPECT_TRUE(records.Records().empty());
}

TEST_F(FrmMainWaitTest, AGoRunsOnceTheOtherRunHasEnded) {
  frmMain& window = OpenHeld();

  // Letting go of the hold is all that happens here: the dialog is not touched, and the waiting GO
  // has to notice by itself and carry on.
  EXPECT_TRUE(WhenWaiting(window, [this](QProgressDialog&) { other.reset(); }));

  EXPECT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach01.jpg"));
  EXPECT_EQ(nullptr, window.findChild<QProgressDialog*>(QStringLiteral("directoryWait")));
  EXPECT_FALSE(locks.Held(Pics(), DirectoryLocks::Purpose::Run)) << "the GO let go at its end";
}

TEST_F(FrmMainWaitTest, ATestingRunChangesNothingAndSoNeverWaits) {
  frmMain& window = OpenHeld();
  chkJustTesting(window)->setChecked(true);

  // False means that no dialog became visible. Should one show after all, the cancel ends the
  // wait, and the test fails instead of hanging.
  EXPECT_FALSE(WhenWaiting(window, [](QProgressDialog& dialog) { dialog.cancel(); }));
  EXPECT_TRUE(txtMoveList(window)->toPlainText().contains("Beach01.jpg--> C:\\PICS\\Beach"));
}

TEST_F(FrmMainWaitTest, AnUndoWaitsForAnotherRunOfTheGosDirectory) {
  frmMain& window = OpenOnPics("2");
  window.setDirectoryLocks(locks);
  cmdGo(window)->click();
  ASSERT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach01.jpg"));
  // Taken only after the GO, which would otherwise have had to wait itself.
  other = locks.TryHold(Pics(), DirectoryLocks::Purpose::Run);
  QSignalSpy summary(&window, &frmMain::summaryChanged);

  bool showed = false;
  // Set before the undo, which blocks while it waits; the shot fires during that wait and cancels
  // it.
  QTimer::singleShot(50, [&] {
    if (auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("directoryWait"))) {
      showed = true;
      dialog->cancel();
    }
  });
  window.undoLastGo();

  EXPECT_TRUE(showed);
  // The picture is still in the group's folder, so the cancelled undo moved nothing back.
  EXPECT_TRUE(files.Exists(U"C:\\PICS\\Beach\\Beach01.jpg"));
  ASSERT_EQ(1, summary.count());
  EXPECT_EQ(QString("Undo did not start: another run is at work in C:\\PICS"),
            summary.at(0).at(0).toString());
}

}  // namespace

}  // namespace quillmoor
