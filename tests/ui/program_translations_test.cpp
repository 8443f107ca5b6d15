/*
 * Runs the main window under several locales and compares its captions, menus, messages and
 * handbook with English and German wording kept side by side. The parameterised fixture sets up
 * the translations first, a test then prepares files, settings and records, and only after that
 * opens and loads the window. Tests of GO and Undo watch the progress signal to look at the
 * window, or to stop it, in the middle of the work. A last test goes through the German captions
 * for access keys used twice.
 */
#include "ui/program_translations.h"

#include <cerrno>
#include <memory>
#include <set>

#include <QAction>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/recording_desktop.h"
#include "ui/main_window.h"

namespace quillmoor {

namespace {

// One text in both languages. The German holds UTF-8 bytes, so both are decoded with fromUtf8
// before they are compared.
struct Words {
  const char* english;
  const char* german;
};

// The client area's captions by control, then the menus' titles and items.
constexpr std::pair<const char*, Words> kCaptions[] = {
    {"chkUppercase",
     {"&Uppercase 1st Letter, rest lowercase ", "&Erster Buchstabe groß, Rest klein "}},
    {"lblMoveList", {"Moved Files:", "Verschoben:"}},
    {"lblMinFiles", {"Min # of files req. to make dirs:", "Mind. Dateizahl für neue Ordner:"}},
    {"cmdRefresh", {"&Refresh File List", "&Neu einlesen"}},
    {"lblNumFilesRead", {"No. of files:", "Dateien:"}},
    {"chkJustTesting", {"Just &testing!", "Nur &testen!"}},
    {"cmdGo", {"&GO!", "&LOS!"}},
};
// The order matters: each title is followed by its own items, just as MenuTexts lists them, and
// the two lists are compared whole.
constexpr Words kMenus[] = {
    {"&File", "&Datei"},
    {"&Open Folder…", "&Ordner öffnen…"},
    {"&Save Move List…", "Verschiebeliste &speichern…"},
    {"&Quit", "&Beenden"},
    {"&Edit", "&Bearbeiten"},
    {"&Undo", "&Rückgängig"},
    {"&Help", "&Hilfe"},
    {"Quillmoor &Help", "Quillmoor-&Hilfe"},
    {"&About Quillmoor", "Ü&ber Quillmoor"},
    {"About &Qt", "Über &Qt"},
};

// Works for labels and buttons: whatever is not a label is taken for a button, so a control of
// another kind cannot be added to kCaptions as it is.
QString CaptionOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  return qobject_cast<const QAbstractButton*>(control)->text();
}

// The menu bar's titles, each followed by its menu's items.
QStringList MenuTexts(const MainWindow& window) {
  // Every entry of the menu bar must have a menu, since its items are read without a check. A
  // separator would add an empty text to the list.
  QStringList texts;
  for (const QAction* menu : window.menuBar()->actions()) {
    texts << menu->text();
    for (const QAction* item : menu->menu()->actions()) texts << item->text();
  }
  return texts;
}

struct Language {
  const char* locale;
  bool german;
};

// Lets googletest name the locale in its output instead of printing the struct's bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.locale; }

class WindowLanguage : public FrmMainTest, public testing::WithParamInterface<Language> {
 protected:
  // The translations are in place before a test opens its window, so that the captions are made in
  // the chosen language.
  WindowLanguage() : translations_(QLocale(QString::fromLatin1(GetParam().locale))) {}

  [[nodiscard]] QString Expected(const Words& words) const {
    return QString::fromUtf8(GetParam().german ? words.german : words.english);
  }

  // Kept out of the constructor so that a test can first set remembered settings, failing files or
  // refused records.
  MainWindow& OpenWindow() {
    main_window = std::make_unique<MainWindow>(files, settings, messages, records, desktop);
    return *main_window;
  }

  ProgramTranslations translations_;
  RecordingDesktop desktop;
  // Declared last and so destroyed first, while the desktop it was given and the translations
  // still exist.
  std::unique_ptr<MainWindow> main_window;
};

TEST_P(WindowLanguage, CaptionsMenusAndTheStartUpMessage) {
  MainWindow& window = OpenWindow();
  window.load();  // nothing remembered: the program folder, with its message

  for (const auto& [name, words] : kCaptions) {
    EXPECT_EQ(Expected(words), CaptionOf(FoundControl<QWidget>(window.client(), name))) << name;
  }
  QStringList menus;
  for (const Words& words : kMenus) menus << Expected(words);
  EXPECT_EQ(menus, MenuTexts(window));
  // The whole list is compared, so a second message at start-up would fail the test too.
  EXPECT_EQ((std::vector<QString>{
                Expected({"Start Drive/Directory set to C:\\TOOLS (default).",
                          "Startlaufwerk und -verzeichnis auf C:\\TOOLS gesetzt (Vorgabe)."})}),
            messages.texts);
}

TEST_P(WindowLanguage, GoSaysWhyAFileStayedInTheLinesFormat) {
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  files.FailOn(U"C:\\PICS\\beach01.jpg", FsStatus::NoPermission, FsOperation::Move);
  MainWindow& window = OpenWindow();
  window.load();
  const QPushButton* go = cmdGo(window.client());
  // The click returns when the work is done and the caption is back to normal, so the working
  // caption has to be caught from the progress signal.
  QString caption_while_working;
  QObject::connect(&window.client(), &frmMain::progressed,
                   [&] { caption_while_working = go->text(); });

  cmdGo(window.client())->click();

  EXPECT_EQ(Expected({"Working...", "Läuft..."}), caption_while_working);
  EXPECT_EQ(Expected({"&GO!", "&LOS!"}), go->text());
  EXPECT_EQ(Expected({"Beach01.jpg--> C:\\PICS\\Beach (not moved: no permission)\n"
                      "Beach02.jpg--> C:\\PICS\\Beach\n"
                      "Beach03.jpg--> C:\\PICS\\Beach\n"
                      "Beach04.txt--> C:\\PICS\\Beach\n",
                      "Beach01.jpg--> C:\\PICS\\Beach (nicht verschoben: keine Berechtigung)\n"
                      "Beach02.jpg--> C:\\PICS\\Beach\n"
                      "Beach03.jpg--> C:\\PICS\\Beach\n"
                      "Beach04.txt--> C:\\PICS\\Beach\n"}),
            window.client().moveListText());
  EXPECT_EQ(Expected({"3 moved into 1 folder, 1 not moved",
                      "3 in 1 Ordner verschoben, 1 nicht verschoben"}),
            window.summaryLabel()->text());
  // Undo counts the files that moved, 3, and not the 4 that GO tried.
  EXPECT_EQ(Expected({"&Undo GO in C:\\PICS (3 files)",
                      "LOS in C:\\PICS &rückgängig machen (3 Dateien)"}),
            window.undoAction()->text());
}

// Beach05.jpg's root Beach is tallied apart from beach, and both list every
// beach file: the summary counts the files and says the lines beside them.
TEST_P(WindowLanguage, TheTestingSummaryCountsFilesListedUnderSeveralRootsOnce) {
  files.AddFile(U"C:\\PICS\\Beach05.jpg", "picture");
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("1"));
  MainWindow& window = OpenWindow();
  window.load();
  chkJustTesting(window.client())->setChecked(true);

  cmdGo(window.client())->click();

  // The five beach files stand under both roots, which makes ten lines, and a sixth file adds one:
  // 11 lines for 6 files.
  EXPECT_EQ(11, window.client().moveListText().count('\n'));
  EXPECT_EQ(Expected({"testing: 6 files would move into 2 folders (11 lines)",
                      "Test: 6 Dateien kämen in 2 Ordner (11 Zeilen)"}),
            window.summaryLabel()->text());
}

// The reason comes from the records' folder; what the host said of the fault
// stays as it said it.
TEST_P(WindowLanguage, TheSummarySaysWhyAGoCannotBeUndoneAndWhyUndoDoesNothing) {
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  // The refusal does not hold GO back: all four files move, but no record of them exists, which is
  // why the Undo further down finds no GO.
  records.RefuseCreate(Failure{FsStatus::Failed, EIO});
  MainWindow& window = OpenWindow();
  window.load();

  cmdGo(window.client())->click();
  EXPECT_EQ(Expected({"4 moved into 1 folder, cannot be undone: the state folder cannot be "
                      "written (Input/output error)",
                      "4 in 1 Ordner verschoben, nicht rückgängig zu machen: der Zustandsordner "
                      "kann nicht beschrieben werden (Input/output error)"}),
            window.summaryLabel()->text());

  window.client().undoLastGo();
  EXPECT_EQ(Expected({"cannot undo: there is no GO to undo",
                      "Rückgängig nicht möglich: es gibt kein LOS zum Rückgängigmachen"}),
            window.summaryLabel()->text());
}

TEST_P(WindowLanguage, StoppingAGoOrAnUndoIsAskedAndSummedUpInTheWindowsLanguage) {
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  MainWindow& window = OpenWindow();
  window.load();
  window.show();
  // The desktop answers yes to the question that closing the window raises; the question itself is
  // kept in desktop.questions.
  desktop.answer_yes = true;
  QString stop_caption;
  const QMetaObject::Connection closing =
      QObject::connect(&window.client(), &frmMain::progressed, [&](int done, int) {
        // Acts on the second file alone, so the question is asked once. It runs inside the click
        // on GO, and two of the four files have moved when the work stops.
        if (done != 2) return;
        stop_caption = window.stopButton()->text();
        window.close();
      });

  cmdGo(window.client())->click();

  EXPECT_EQ(Expected({"Stop", "Anhalten"}), stop_caption);
  EXPECT_EQ((QStringList{Expected(
                {"Stop the work in progress after the file at hand, and close the window? What "
                 "is done so far stays done.",
                 "Die laufende Arbeit nach der gerade bearbeiteten Datei anhalten und das Fenster "
                 "schließen? Was bis dahin getan ist, bleibt getan."})}),
            desktop.questions);
  EXPECT_EQ(Expected({"2 moved into 1 folder, stopped: the other files stayed where they were",
                      "2 in 1 Ordner verschoben, angehalten: die übrigen Dateien blieben, wo sie "
                      "waren"}),
            window.summaryLabel()->text());

  // Without this, the first handler would close the window again if the Undo reached its second
  // file.
  QObject::disconnect(closing);
  // The window was told to close during GO, so it is shown again before its stop button is used.
  window.show();
  QObject::connect(&window.client(), &frmMain::progressed, [&](int done, int) {
    // GO moved two files; stopping after the first leaves one for the next Undo.
    if (done == 1) window.stopButton()->click();
  });
  window.client().undoLastGo();
  EXPECT_EQ(Expected({"put back 1 files, stopped: the next Undo puts back the rest",
                      "1 Dateien zurückgelegt, angehalten: das nächste Rückgängig legt den Rest "
                      "zurück"}),
            window.summaryLabel()->text());
}

TEST_P(WindowLanguage, F1OpensTheHandbookInTheWindowsLanguage) {
  MainWindow& window = OpenWindow();
  window.load();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QTest::keyClick(&window, Qt::Key_F1);

  const auto* handbook = window.findChild<QTextBrowser*>("handbook");
  ASSERT_NE(nullptr, handbook);
  EXPECT_TRUE(handbook->isVisible());
  // The handbook is found as a child of the main window, yet must stand as a window of its own.
  EXPECT_TRUE(handbook->isWindow());
  EXPECT_EQ(Expected({"Quillmoor Help", "Quillmoor-Hilfe"}), handbook->windowTitle());
  const QString text = handbook->toPlainText();
  for (const Words& heading :
       {Words{"The window", "Das Fenster"}, Words{"GO and testing", "LOS und Testen"},
        Words{"Undo", "Rückgängig"}, Words{"The command line", "Die Befehlszeile"},
        Words{"Where settings and records live", "Wo Einstellungen und Aufzeichnungen liegen"}}) {
    // The newlines on both sides make the heading a paragraph of its own; a bare "Undo" would also
    // be found within a sentence.
    EXPECT_TRUE(text.contains("\n" + Expected(heading) + "\n")) << Expected(heading).toStdString();
  }
}

// Both German locales share one set of texts, and xx_XX, which has no translation, must fall back
// to English.
INSTANTIATE_TEST_SUITE_P(Locales, WindowLanguage,
                         testing::Values(Language{"de_DE", true}, Language{"de_AT", true},
                                         Language{"en_US", false}, Language{"en_GB", false},
                                         Language{"xx_XX", false}));

// Alt with a menu's key opens it, so in German too no menu title may take a
// control's key; inside a menu, each item has a key of its own.
TEST_F(FrmMainTest, GermanAccessKeysDoNotClash) {
  // Built before the window, so that its captions come out German, and destroyed after it.
  const ProgramTranslations german(QLocale(QStringLiteral("de_DE")));
  RecordingDesktop desktop;
  MainWindow window(files, settings, messages, records, desktop);
  // Gives "Alt+D" for "&Datei", and an empty text where no letter is marked.
  const auto key = [](const QString& text) { return QKeySequence::mnemonic(text).toString(); };

  // Holds the controls' keys first and then the menu titles' as well; an insert that finds its key
  // already there reports a clash.
  std::set<QString> window_keys;
  for (const auto& [name, words] : kCaptions) {
    const QString caption = CaptionOf(FoundControl<QWidget>(window.client(), name));
    // Captions without a marked letter are skipped, as their empty keys would count as clashes
    // with one another.
    if (!caption.contains(u'&')) continue;
    EXPECT_TRUE(window_keys.insert(key(caption)).second) << qPrintable(caption);
  }
  // Makes sure the loop really met the four marked captions, with the letters E, N, T and L.
  EXPECT_EQ(4u, window_keys.size());
  for (const QAction* menu : window.menuBar()->actions()) {
    EXPECT_TRUE(window_keys.insert(key(menu->text())).second) << qPrintable(menu->text());
    // Starts empty for each menu, so "&Beenden" may share its B with the title "&Bearbeiten".
    std::set<QString> item_keys;
    for (const QAction* item : menu->menu()->actions()) {
      // Needed besides the clash check, because a single item without a key would go into the set
      // unnoticed.
      EXPECT_FALSE(key(item->text()).isEmpty()) << qPrintable(item->text());
      EXPECT_TRUE(item_keys.insert(key(item->text())).second) << qPrintable(item->text());
    }
  }
}

}  // namespace

}  // namespace quillmoor
