/*
 * Uses the window by keyboard alone and checks the tab order, what Enter and Escape do, and the
 * access keys. ShowWindow comes first in each test, because key presses go to the focused control
 * and there is one only while the window is active. It also turns testing mode on, so that Enter
 * on GO lists moves without making them. Effects are observed through click spies, the move list,
 * the settings written and the moves recorded by the disk.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/frm_main_fixture.h"

namespace quillmoor {

namespace {

// The window shown and active, as a user meets it, with the focus where the
// window puts it.
class FrmMainKeysTest : public FrmMainTest {
 protected:
  // Waits until the window is active; before that focusWidget() may be null and a key press would
  // have no target.
  frmMain& ShowWindow() {
    OpenOnPics("2");
    chkJustTesting(*window)->setChecked(true);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
  }

  // Asked anew for each key press, since a press can move the focus.
  static QWidget* Focused() { return QApplication::focusWidget(); }

  // The placeholder lets a lost focus show up as a readable mismatch instead of a null
  // dereference.
  static QString FocusedName() { return Focused() ? Focused()->objectName() : QString("(none)"); }
};

TEST_F(FrmMainKeysTest, TabVisitsTheControlsInTheirOrderAndWraps) {
  ShowWindow();
  ASSERT_EQ(QString("cmdGo"), FocusedName());

  QStringList visited;
  // There are ten stops, so the tenth Tab has to come back to cmdGo, where the walk began.
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    visited << FocusedName();
  }

  EXPECT_EQ((QStringList{"txtNumFilesRead", "Drive1", "Dir1", "chkUppercase", "txtMoveList",
                         "txtMinFiles", "chkJustTesting", "File1", "cmdRefresh", "cmdGo"}),
            visited);
}

TEST_F(FrmMainKeysTest, EnterClicksOnlyTheFocusedButtonAndEscapeNothing) {
  frmMain& window = ShowWindow();
  // Each row gives the focused control, the key and the clicks expected on both buttons. Return in
  // txtMinFiles must click neither, so GO does not act as a default button for the other controls.
  const struct {
    const char* focus;
    Qt::Key key;
    int go_clicks;
    int refresh_clicks;
  } kCases[] = {
      {"cmdGo", Qt::Key_Return, 1, 0},        {"cmdGo", Qt::Key_Enter, 1, 0},
      {"cmdRefresh", Qt::Key_Return, 0, 1},   {"cmdGo", Qt::Key_Escape, 0, 0},
      {"txtMinFiles", Qt::Key_Return, 0, 0},  {"txtMinFiles", Qt::Key_Escape, 0, 0},
      {"chkUppercase", Qt::Key_Return, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.key));
    window.findChild<QWidget*>(c.focus)->setFocus();
    ASSERT_EQ(QString(c.focus), FocusedName());
    // The spies are made anew on each pass, so their counts start at zero and hold this one key
    // press.
    QSignalSpy go(cmdGo(window), &QPushButton::clicked);
    QSignalSpy refresh(cmdRefresh(window), &QPushButton::clicked);

    QTest::keyClick(Focused(), c.key);

    EXPECT_EQ(c.go_clicks, go.count());
    EXPECT_EQ(c.refresh_clicks, refresh.count());
    // Escape would close a plain dialog; this window has to stay open.
    EXPECT_TRUE(window.isVisible());
  }
}

TEST_F(FrmMainKeysTest, EnterRightAfterOpeningRunsGo) {
  frmMain& window = ShowWindow();

  QTest::keyClick(Focused(), Qt::Key_Return);

  EXPECT_EQ(4, txtMoveList(window)->toPlainText().count("--> "));
  // One write each for drive, directory and minimum, so the run took place exactly once.
  EXPECT_EQ(3u, settings.writes.size());
}

TEST_F(FrmMainKeysTest, AltWithTheAccessKeyClicksOrTogglesFromAnyControl) {
  frmMain& window = ShowWindow();
  txtMinFiles(window)->setFocus();

  const auto press = [&](Qt::Key key) { QTest::keyClick(Focused(), key, Qt::AltModifier); };

  QSignalSpy refresh(cmdRefresh(window), &QPushButton::clicked);
  press(Qt::Key_R);
  // An access key animates the button's click, so the signal comes a moment after the key press
  // returns. Hence the wait here and after the other keys.
  EXPECT_TRUE(QTest::qWaitFor([&] { return refresh.count() == 1; }));

  press(Qt::Key_U);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !chkUppercase(window)->isChecked(); }));

  press(Qt::Key_T);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !chkJustTesting(window)->isChecked(); }));

  // Testing mode is off now: Alt+G runs GO for real.
  press(Qt::Key_G);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !files.MovesDone().empty(); }));
  // The folder is in lower case because Alt+U switched off the upper-case option earlier. The
  // order of the presses matters: U and T have to come before G.
  EXPECT_TRUE(files.Exists(U"C:\\PICS\\beach\\beach01.jpg"));
  EXPECT_EQ(QString("1"), txtNumFilesRead(window)->text());
}

}  // namespace

}  // namespace quillmoor
