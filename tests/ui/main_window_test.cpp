#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/recording_desktop.h"

namespace quillmoor {

namespace {

class MainWindowTest : public FrmMainTest {
 protected:
  /// The window on C:\PICS, shown and active, with the focus where it puts it.
  MainWindow& ShowMainWindow() {
    Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
    main_window = std::make_unique<MainWindow>(files, settings, messages, desktop);
    main_window->client().load();
    chkJustTesting(main_window->client())->setChecked(true);
    main_window->show();
    main_window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main_window.get()));
    return *main_window;
  }

  static QWidget* Focused() { return QApplication::focusWidget(); }
  static QString FocusedName() { return Focused() ? Focused()->objectName() : QString("(none)"); }

  /// Every action of the menu bar with the menu that holds it ("File",
  /// "Quit"), in the order shown.
  static std::vector<std::pair<QString, QAction*>> MenuActions(MainWindow& window) {
    std::vector<std::pair<QString, QAction*>> actions;
    for (QAction* menu : window.menuBar()->actions()) {
      for (QAction* item : menu->menu()->actions()) actions.emplace_back(menu->text(), item);
    }
    return actions;
  }

  RecordingDesktop desktop;
  std::unique_ptr<MainWindow> main_window;
};

TEST_F(MainWindowTest, TheClientAreaKeepsItsSizeAndPlaceBelowTheMenuBar) {
  MainWindow& window = ShowMainWindow();
  ASSERT_EQ(96, window.logicalDpiY());
  frmMain& client = window.client();

  EXPECT_EQ(QPoint(56, 78), client.mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(QSize(684, 472), client.size());
  EXPECT_LE(window.menuBar()->mapToGlobal(QPoint(0, window.menuBar()->height())).y(), 78);
  EXPECT_EQ(client.windowTitle(), window.windowTitle());
}

TEST_F(MainWindowTest, MenusHoldTheirItemsWithTheirShortcuts) {
  MainWindow& window = ShowMainWindow();
  QStringList shown;
  for (const auto& [menu, action] : MenuActions(window)) {
    shown << menu + " > " + action->text() + " " + action->shortcut().toString();
  }
  EXPECT_EQ((QStringList{"&File > &Open Folder… Ctrl+O", "&File > &Quit Ctrl+Q",
                         "&Help > &About Quillmoor ", "&Help > About &Qt "}),
            shown);
}

TEST_F(MainWindowTest, NoMenuTakesTheAccessKeysOfTheWindowsControls) {
  MainWindow& window = ShowMainWindow();
  QStringList texts;
  for (QAction* menu : window.menuBar()->actions()) texts << menu->text();
  for (const auto& [menu, action] : MenuActions(window)) texts << action->text();
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const QKeySequence key = QKeySequence::mnemonic(text);
    for (const Qt::Key taken : {Qt::Key_G, Qt::Key_U, Qt::Key_T, Qt::Key_R}) {
      EXPECT_NE(QKeySequence(Qt::ALT | taken), key);
    }
  }
}

TEST_F(MainWindowTest, TheWindowsKeysWorkAsBeforeUnderTheMenuBar) {
  MainWindow& window = ShowMainWindow();
  frmMain& client = window.client();
  ASSERT_EQ(QString("cmdGo"), FocusedName());
  QStringList visited;
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    visited << FocusedName();
  }
  EXPECT_EQ((QStringList{"txtNumFilesRead", "Drive1", "Dir1", "chkUppercase", "txtMoveList",
                         "txtMinFiles", "chkJustTesting", "File1", "cmdRefresh", "cmdGo"}),
            visited);

  txtMinFiles(client)->setFocus();
  const auto press = [&](Qt::Key key) { QTest::keyClick(Focused(), key, Qt::AltModifier); };
  QSignalSpy refresh(cmdRefresh(client), &QPushButton::clicked);
  press(Qt::Key_R);
  EXPECT_TRUE(QTest::qWaitFor([&] { return refresh.count() == 1; }));
  press(Qt::Key_U);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !chkUppercase(client)->isChecked(); }));
  press(Qt::Key_T);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !chkJustTesting(client)->isChecked(); }));
  press(Qt::Key_G);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !files.MovesDone().empty(); }));
  EXPECT_FALSE(window.menuBar()->activeAction());
}

TEST_F(MainWindowTest, CtrlQClosesTheWindow) {
  MainWindow& window = ShowMainWindow();
  QTest::keyClick(Focused(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

TEST_F(MainWindowTest, HelpShowsTheProgramsNameVersionPurposeAndLicence) {
  MainWindow& window = ShowMainWindow();
  for (const auto& [menu, action] : MenuActions(window)) {
    if (menu == "&Help") action->trigger();
  }
  ASSERT_EQ(1, desktop.abouts.size());
  const QString about = desktop.abouts.front();
  EXPECT_TRUE(about.startsWith("About Quillmoor\n"));
  EXPECT_TRUE(about.contains(window.windowTitle()));  // name and version
  EXPECT_TRUE(about.contains("pictures"));
  EXPECT_TRUE(about.contains("licence"));
  EXPECT_EQ(1, desktop.about_qt_shown);
}

}  // namespace

}  // namespace quillmoor
