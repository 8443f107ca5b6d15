/*
 * Runs the whole main window over the fixture's in-memory disk and checks its geometry, menus,
 * keys, undo, About box and saving of the move list. Each test begins with ShowMainWindow, which
 * remembers C:\PICS, loads the window and turns testing on, so a GO moves nothing until the test
 * clears that box. Keys go to the widget that has the focus, so the window has to be active before
 * the first one is sent. Results are read from the widgets, from the fixture's files and messages,
 * and from RecordingDesktop, which notes the dialogs asked for instead of showing them.
 */
#include "ui/main_window.h"

#include <cerrno>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/recording_desktop.h"

namespace quillmoor {

namespace {

class MainWindowTest : public FrmMainTest {
 protected:
  /// The window on C:\PICS, shown and active, with the focus where it puts it.
  MainWindow& ShowMainWindow() {
    // Must come before load(), which reads the remembered drive, directory and minimum.
    Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
    main_window = std::make_unique<MainWindow>(files, settings, messages, records, desktop);
    main_window->client().load();
    chkJustTesting(main_window->client())->setChecked(true);
    main_window->show();
    main_window->activateWindow();
    // Activation arrives through the event loop. Without the wait there might be no focus widget
    // yet, and the tests would send their keys to a null pointer.
    EXPECT_TRUE(QTest::qWaitForWindowActive(main_window.get()));
    return *main_window;
  }

  // Null while no widget of the program has the focus. FocusedName then gives "(none)", so a
  // failed comparison prints that instead of crashing.
  static QWidget* Focused() { return QApplication::focusWidget(); }
  static QString FocusedName() { return Focused() ? Focused()->objectName() : QString("(none)"); }

  /// Every action of the menu bar with the menu that holds it ("File",
  /// "Quit"), in the order shown.
  static std::vector<std::pair<QString, QAction*>> MenuActions(MainWindow& window) {
    // Goes one level deep and relies on each entry of the menu bar having a menu. A separator is
    // an action as well and would show up in the result with an empty text.
    std::vector<std::pair<QString, QAction*>> actions;
    for (QAction* menu : window.menuBar()->actions()) {
      for (QAction* item : menu->menu()->actions()) actions.emplace_back(menu->text(), item);
    }
    return actions;
  }

  // Declared before main_window, so it is destroyed after the window that uses it.
  RecordingDesktop desktop;
  std::unique_ptr<MainWindow> main_window;
};

TEST_F(MainWindowTest, TheClientAreaKeepsItsSizeAndPlaceBelowTheMenuBar) {
  MainWindow& window = ShowMainWindow();
  // The sizes below are pixels at 96 DPI; at another resolution the comparisons would mean
  // nothing, so the test ends here.
  ASSERT_EQ(96, window.logicalDpiY());
  frmMain& client = window.client();

  EXPECT_EQ(QPoint(56, 78), client.mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(QSize(684, 472), client.size());
  // The menu bar's lower edge may touch the client area's top at 78 but not pass it: the bar takes
  // its room above the client area, not out of it.
  EXPECT_LE(window.menuBar()->mapToGlobal(QPoint(0, window.menuBar()->height())).y(), 78);
  EXPECT_EQ(client.windowTitle(), window.windowTitle());
}

TEST_F(MainWindowTest, MenusHoldTheirItemsWithTheirShortcuts) {
  MainWindow& window = ShowMainWindow();
  QStringList shown;
  for (const auto& [menu, action] : MenuActions(window)) {
    // An action without a shortcut adds an empty string after the space, which is why the two
    // About entries expected below end in a blank.
    shown << menu + " > " + action->text() + " " + action->shortcut().toString();
  }
  EXPECT_EQ(
      (QStringList{"&File > &Open Folder… Ctrl+O", "&File > &Save Move List… Ctrl+S",
                   "&File > &Quit Ctrl+Q", "&Edit > &Undo Ctrl+Z", "&Help > Quillmoor &Help F1",
                   "&Help > &About Quillmoor ", "&Help > About &Qt "}),
      shown);
}

// An item's access key works only inside its open menu, so only the menus'
// own keys could take a control's.
TEST_F(MainWindowTest, NoMenuTakesTheAccessKeysOfTheWindowsControls) {
  MainWindow& window = ShowMainWindow();
  QStringList texts;
  for (QAction* menu : window.menuBar()->actions()) texts << menu->text();
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    // The key follows the ampersand: "&Edit" gives Alt+E. The letters it is compared with are the
    // access keys pressed in TheWindowsKeysWorkAsBeforeUnderTheMenuBar.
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
  // Ten tabs from cmdGo end on cmdGo again, so the list is the full cycle and a control added to
  // or lost from the tab order shows up.
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    visited << FocusedName();
  }
  EXPECT_EQ((QStringList{"txtNumFilesRead", "Drive1", "Dir1", "chkUppercase", "txtMoveList",
                         "txtMinFiles", "chkJustTesting", "File1", "cmdRefresh", "cmdGo"}),
            visited);

  txtMinFiles(client)->setFocus();
  // Focused() is asked anew for each press, since an access key can move the focus to its control.
  const auto press = [&](Qt::Key key) { QTest::keyClick(Focused(), key, Qt::AltModifier); };
  QSignalSpy refresh(cmdRefresh(client), &QPushButton::clicked);
  press(Qt::Key_R);
  // Qt answers a push button's access key with an animated click, so the signal comes a moment
  // after the key; a check made at once would fail.
  EXPECT_TRUE(QTest::qWaitFor([&] { return refresh.count() == 1; }));
  press(Qt::Key_U);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !chkUppercase(client)->isChecked(); }));
  // Testing has to be switched off before Alt+G: with the box still checked the GO would move
  // nothing and the wait after it would run out.
  press(Qt::Key_T);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !chkJustTesting(client)->isChecked(); }));
  press(Qt::Key_G);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !files.MovesDone().empty(); }));
  EXPECT_FALSE(window.menuBar()->activeAction());
}

// No menu item is the window's default or cancel action.
TEST_F(MainWindowTest, EnterRightAfterOpeningClicksGoAndEscapeNothingUnderTheMenuBar) {
  MainWindow& window = ShowMainWindow();
  QSignalSpy go(cmdGo(window.client()), &QPushButton::clicked);

  // Escape goes first, while the focus is still where opening the window put it. The Return below
  // is sent to the focused widget, so it tests the GO button only if Escape left the focus alone.
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_EQ(0, go.count());
  EXPECT_EQ(QString("cmdGo"), FocusedName());
  EXPECT_FALSE(window.menuBar()->activeAction());
  EXPECT_TRUE(window.isVisible());

  QTest::keyClick(Focused(), Qt::Key_Return);
  EXPECT_EQ(1, go.count());
}

TEST_F(MainWindowTest, CtrlQClosesTheWindow) {
  MainWindow& window = ShowMainWindow();
  QTest::keyClick(Focused(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

TEST_F(MainWindowTest, AboutShowsNameVersionPurposeCopyrightAndTheLicencesText) {
  MainWindow& window = ShowMainWindow();
  for (const auto& [menu, action] : MenuActions(window)) {
    // Matches both "&About Quillmoor" and "About &Qt" but not the Help item, which accounts for
    // one entry in `abouts` and one in `about_qt_shown`.
    if (action->text().contains("About")) action->trigger();
  }
  ASSERT_EQ(1, desktop.abouts.size());
  const QString about = desktop.abouts.front();
  EXPECT_TRUE(about.startsWith("About Quillmoor\n"));
  EXPECT_TRUE(about.contains(window.windowTitle()));  // name and version
  EXPECT_TRUE(about.contains("pictures"));
  // The entity shows that the text is handed over as HTML, so it is compared in that form.
  EXPECT_TRUE(about.contains("Copyright &copy; 2026 The Quillmoor developers"));
  EXPECT_TRUE(about.contains("MIT licence"));
  EXPECT_FALSE(about.contains("http"));  // no web address, as the program has none
  EXPECT_TRUE(desktop.about_licence.startsWith("MIT License\n"));
  EXPECT_TRUE(desktop.about_licence.contains("THE SOFTWARE IS PROVIDED \"AS IS\""));
  EXPECT_EQ(1, desktop.about_qt_shown);
}

TEST_F(MainWindowTest, EditUndoTakesBackTheLastGoAndTheCornerSaysWhatHappened) {
  MainWindow& window = ShowMainWindow();
  frmMain& client = window.client();
  EXPECT_FALSE(window.undoAction()->isEnabled());
  chkJustTesting(client)->setChecked(false);
  cmdGo(client)->click();
  EXPECT_EQ(QString("4 moved into 1 folder"), window.summaryLabel()->text());
  EXPECT_EQ(QString("&Undo GO in C:\\PICS (4 files)"), window.undoAction()->text());
  ASSERT_TRUE(window.undoAction()->isEnabled());

  // A focused text box keeps Ctrl+Z for itself.
  txtMinFiles(client)->setFocus();
  // The text box claims Ctrl+Z for its own undo before the menu's shortcut can act. The file still
  // missing from its old place shows that the GO was not undone.
  QTest::keyClick(txtMinFiles(client), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(files.Exists(U"C:\\PICS\\beach01.jpg"));

  cmdGo(client)->setFocus();
  QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
  // Undo restores the old names as well as the place: the GO made Beach\Beach01.jpg, and
  // beach01.jpg comes back in lower case. The folder that the GO created must be gone afterwards.
  EXPECT_TRUE(QTest::qWaitFor([&] { return files.Exists(U"C:\\PICS\\beach01.jpg"); }));
  for (const char32_t* name : {U"beach02.jpg", U"beach03.jpg", U"beach04.txt"}) {
    EXPECT_TRUE(files.Exists(Text(U"C:\\PICS\\") + name));
  }
  EXPECT_FALSE(files.Exists(U"C:\\PICS\\Beach"));
  EXPECT_EQ(QString("put back 4 files"), window.summaryLabel()->text());
  EXPECT_TRUE(txtMoveList(client)->toPlainText().startsWith(
      "beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg\n"));
  EXPECT_EQ(QString("4"), txtNumFilesRead(client)->text());
  EXPECT_FALSE(window.undoAction()->isEnabled());
  EXPECT_EQ(QString("&GO!"), cmdGo(client)->text());
}

TEST_F(MainWindowTest, AGoWhoseRecordCannotBeWrittenSaysItCannotBeUndone) {
  MainWindow& window = ShowMainWindow();
  // Only the undo record is refused; the disk itself works. The four files therefore still move,
  // and the reason in the summary is the wording for EROFS.
  records.RefuseCreate(Failure{FsStatus::NoPermission, EROFS});
  chkJustTesting(window.client())->setChecked(false);
  cmdGo(window.client())->click();
  EXPECT_EQ(QString("4 moved into 1 folder, cannot be undone: the state folder is read-only"),
            window.summaryLabel()->text());
  EXPECT_FALSE(window.undoAction()->isEnabled());
}

TEST_F(MainWindowTest, SaveMoveListWritesTheListInUtf8WithLineFeeds) {
  MainWindow& window = ShowMainWindow();
  cmdGo(window.client())->click();  // testing: the list of what would move
  QTemporaryDir folder;
  // Stands for the path chosen in the save dialog. It lies in a temporary folder, apart from the
  // name the window suggests.
  desktop.file_to_save = folder.filePath("moves.txt");

  QTest::keyClick(Focused(), Qt::Key_S, Qt::ControlModifier);

  ASSERT_EQ(1, desktop.suggested_files.size());
  EXPECT_EQ((QStringList{"Text files (*.txt)", "All files (*)"}), desktop.save_filters);
  // The suggestion is a host path, in which C:\PICS is /C/PICS, followed by a name with the date
  // and four more digits. Only the pattern is checked, because the value depends on when the test
  // runs.
  EXPECT_TRUE(QRegularExpression("^/C/PICS/Quillmoor moves \\d{4}-\\d\\d-\\d\\d \\d{4}\\.txt$")
                  .match(desktop.suggested_files.front())
                  .hasMatch())
      << desktop.suggested_files.front().toStdString();
  QFile saved(desktop.file_to_save);
  // Opened without QIODevice::Text, so the bytes arrive unconverted and a carriage return could
  // not go unnoticed.
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  EXPECT_EQ(txtMoveList(window.client())->toPlainText().toUtf8(), bytes);
  EXPECT_TRUE(bytes.startsWith("Beach01.jpg--> C:\\PICS\\Beach\n"));
  EXPECT_FALSE(bytes.contains('\r'));
  EXPECT_TRUE(messages.texts.empty());

  // The parent folder does not exist, so the file cannot be created. No message came from the
  // first save, so the one counted below is this failure's.
  desktop.file_to_save = folder.filePath("missing/moves.txt");
  window.saveMoveList();
  ASSERT_EQ(1u, messages.texts.size());
  EXPECT_TRUE(messages.texts.front().startsWith("The move list could not be saved in "));
}

}  // namespace

}  // namespace quillmoor
