// Opening a folder from outside the lists: the File menu's folder dialog, a
// start-up folder, and a drop.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/recording_desktop.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace quillmoor {

namespace {

// C: lives in a host folder, D: [USB] in its sub-folder usb, as a stick
// mounted below the root; the folders the window opens exist on the host
// too, since host paths are followed there.
class MainWindowOpenTest : public FrmMainTest {
 protected:
  // The host folders are made before the drives are mapped onto them: C: stands for the temporary
  // folder and D: for its sub-folder usb. The host's PICS stays empty and usb/PHOTOS gets one
  // empty file, so the counts 4 and 2 that the tests expect come from the fixture's `files`, not
  // from the host. Host files matter only where a host path has to be resolved.
  MainWindowOpenTest() {
    const QDir root(host_.path());
    root.mkpath("PICS");
    root.mkpath("usb/PHOTOS");
    QFile(root.filePath("usb/PHOTOS/sea1.jpg")).open(QIODevice::WriteOnly);
    files.SetHostFolder(U'C', HostPath("").toStdString());
    files.SetHostFolder(U'D', HostPath("usb").toStdString());
  }

  // An empty `below` gives the temporary folder itself, which is how C: is mapped. It must not be
  // null, since its first character is read.
  QString HostPath(const char* below) const {
    return *below ? QDir(host_.path()).filePath(below) : host_.path();
  }

  // An empty `folder` becomes nullopt, which means a start without a start-up folder. Settings
  // must be remembered before the call, as load() runs here. The window is not shown, so a test
  // that sends keys has to show it first. On a second call the new window is built before the old
  // one is destroyed.
  MainWindow& OpenMainWindow(const QString& folder = QString()) {
    main_window = std::make_unique<MainWindow>(files, settings, messages, records, desktop);
    main_window->load(folder.isEmpty() ? std::nullopt
                                       : std::optional<std::string>(hostBytes(folder)));
    return *main_window;
  }

  // Joins drive, directory and picture count into one string, such as "d: [USB] | D:\PHOTOS | 2",
  // so one comparison catches lists that disagree with each other. OpenMainWindow must have run
  // first.
  QString Shown() const {
    const frmMain& client = main_window->client();
    return client.findChild<DriveCombo*>("Drive1")->drive() + " | " +
           client.findChild<DirectoryList*>("Dir1")->path() + " | " +
           client.findChild<QLineEdit*>("txtNumFilesRead")->text();
  }

  // Sends the two events in the order of a real drag: Qt passes a drop on to the widget that
  // accepted the enter event, so the drop alone would reach nothing. `data` may live on the stack
  // because sendEvent returns only after the event is handled. A failed ASSERT leaves this helper
  // only, not the test that called it.
  static void Drop(QWidget* target, const QString& host_path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(host_path)});
    data.setText(host_path);  // as file managers give it too
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
  }

  // Declared first and so destroyed last: the host folder is removed only after the window is
  // gone.
  QTemporaryDir host_;
  RecordingDesktop desktop;
  std::unique_ptr<MainWindow> main_window;
};

TEST_F(MainWindowOpenTest, AStartUpFolderOpensInsteadOfTheRememberedPlace) {
  const struct {
    const char* what;
    QString folder;
  } kCases[] = {
      {"host folder", HostPath("usb/PHOTOS")},
      {"host folder with a trailing slash", HostPath("usb/PHOTOS/")},
      {"host file", HostPath("usb/PHOTOS/sea1.jpg")},
      {"drive path", "D:\\PHOTOS"},
      {"drive path in other letter case", "d:\\photos"},
  };
  // The remembered place and the minimum 3 are set anew each round, so no case passes on what the
  // one before it left. The expected text is the same for all cases: a file opens the folder that
  // holds it, and d:\photos is shown in the spelling on the disk, D:\PHOTOS. The minimum still
  // comes from the settings, as the start-up folder replaces only the place.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("3"));
    messages.texts.clear();
    OpenMainWindow(c.folder);
    EXPECT_EQ(QString("d: [USB] | D:\\PHOTOS | 2"), Shown());
    EXPECT_EQ(QString("3"), main_window->client().findChild<QLineEdit*>("txtMinFiles")->text());
    EXPECT_TRUE(messages.texts.empty());
  }
}

TEST_F(MainWindowOpenTest, AStartUpFolderThatCannotBeOpenedLeavesTheUsualStartUp) {
  // A host folder that does not exist, a missing directory on a mapped drive, a drive root, and a
  // host folder outside the mapped ones.
  const QString kFolders[] = {HostPath("missing"), "D:\\MISSING", "E:\\", "/proc"};
  for (const QString& folder : kFolders) {
    SCOPED_TRACE(folder.toStdString());
    Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
    OpenMainWindow(folder);
    EXPECT_EQ(QString("c: [root] | C:\\PICS | 4"), Shown());
    EXPECT_TRUE(messages.texts.empty());
  }
  // Nothing remembered: the usual message and the program's folder.
  settings.values.clear();
  // No round of the loop left a message, so the one counted below belongs to this start alone.
  OpenMainWindow(HostPath("missing"));
  EXPECT_EQ(QString("c: [root] | C:\\TOOLS | 1"), Shown());
  EXPECT_EQ(1u, messages.texts.size());
}

TEST_F(MainWindowOpenTest, OpenFolderStartsAtTheShownFolderAndOpensTheChosenOne) {
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  MainWindow& window = OpenMainWindow();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  desktop.chosen_folder = HostPath("usb/PHOTOS");
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  // The dialog is given a host path, so the shown C:\PICS has to be translated back through the
  // drive's host folder.
  EXPECT_EQ(QStringList{HostPath("PICS")}, desktop.folder_starts);
  EXPECT_EQ(QString("d: [USB] | D:\\PHOTOS | 2"), Shown());

  desktop.chosen_folder.clear();  // cancelled
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(QString("d: [USB] | D:\\PHOTOS | 2"), Shown());
  // The cancelled dialog was recorded too, and it started at the folder opened just before, not at
  // the remembered one.
  EXPECT_EQ(HostPath("usb/PHOTOS"), desktop.folder_starts.last());

  desktop.chosen_folder = "/proc";  // on no drive
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(QString("d: [USB] | D:\\PHOTOS | 2"), Shown());
  // Comparing the whole list also shows that the cancelled dialog gave no message. Unlike a
  // start-up folder, a folder chosen by hand is reported when it cannot be opened.
  EXPECT_EQ(QStringList{"/proc cannot be opened."},
            QStringList(messages.texts.begin(), messages.texts.end()));
}

TEST_F(MainWindowOpenTest, AFolderThatCannotBeOpenedIsNamedWithItsControlCharactersEscaped) {
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  MainWindow& window = OpenMainWindow();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Line feed and escape become \x0A and \x1B. The control character U+009B is two bytes in UTF-8
  // and is written byte by byte, as \xC2\x9B. The printable [2J after the escape stays as it is.
  desktop.chosen_folder = QString::fromUtf8("/proc/in\nbox\x1B[2J\xC2\x9B");
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(QStringList{"/proc/in\\x0Abox\\x1B[2J\\xC2\\x9B cannot be opened."},
            QStringList(messages.texts.begin(), messages.texts.end()));
}

TEST_F(MainWindowOpenTest, AFolderOrAFileDroppedOnTheWindowOpensThere) {
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  MainWindow& window = OpenMainWindow();
  window.show();
  auto* move_list = window.client().findChild<QPlainTextEdit*>("txtMoveList");

  // The drop lands on the text box's viewport, where the text form of the same data could be
  // inserted instead. The list must stay empty while the file's folder opens.
  Drop(move_list->viewport(), HostPath("usb/PHOTOS/sea1.jpg"));
  EXPECT_EQ(QString("d: [USB] | D:\\PHOTOS | 2"), Shown());
  EXPECT_TRUE(move_list->toPlainText().isEmpty());

  Drop(&window, HostPath("PICS"));
  EXPECT_EQ(QString("c: [root] | C:\\PICS | 4"), Shown());
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(MainWindowOpenTest, ADoubleClickedFileOpensInTheDesktopsViewer) {
  files.AddFile(U"C:\\PICS\\beach #1 100% caf\u00e9.jpg", "jpeg");
  Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
  MainWindow& window = OpenMainWindow();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  FileList& list = *window.client().findChild<FileList*>("File1");
  // Space, #, % and é would each change if the path were taken for a URL or encoded twice, so the
  // desktop must receive the name exactly as it is.
  const QString name = QString::fromUtf8("beach #1 100% caf\u00e9.jpg");
  const QString host_path = HostPath("PICS/beach #1 100% caf\u00e9.jpg");

  ASSERT_TRUE(DoubleClickEntry(list, name));
  EXPECT_EQ(QStringList{host_path}, desktop.opened_files);
  EXPECT_TRUE(messages.texts.empty());

  desktop.open_failure = QStringLiteral("no program opens files of the type JPEG image");
  ASSERT_TRUE(DoubleClickEntry(list, name));
  // The failed attempt is recorded as well, hence 2. The single message below shows that the
  // first, successful opening gave none.
  EXPECT_EQ(2, desktop.opened_files.size());
  EXPECT_EQ(
      QStringList{host_path + " cannot be opened: no program opens files of the type JPEG image."},
      QStringList(messages.texts.begin(), messages.texts.end()));
}

TEST_F(MainWindowOpenTest, TheOpenDirectorysEntryShowsItsHostPath) {
  Remember(QStringLiteral("d: [USB]"), QStringLiteral("D:\\PHOTOS"), QStringLiteral("2"));
  MainWindow& window = OpenMainWindow();
  const auto* directories = window.client().findChild<DirectoryList*>("Dir1");
  ASSERT_NE(nullptr, directories->currentItem());
  EXPECT_EQ(QString("PHOTOS"), directories->currentItem()->text());
  // D: is mapped to usb, so the tool tip of D:\PHOTOS must contain that sub-folder and not just
  // the drive's path.
  EXPECT_EQ(HostPath("usb/PHOTOS"), directories->currentItem()->toolTip());
}

}  // namespace

}  // namespace quillmoor
