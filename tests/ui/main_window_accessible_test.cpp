// What a screen reader and a reader of the screen meet: every control's
// name and purpose, and the row above the client area that says how a GO
// goes and what it came to.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/recording_desktop.h"
#include "ui/main_window.h"

namespace quillmoor {

namespace {

// The interface of `object` among those below `root`; null when the tree
// does not reach it.
QAccessibleInterface* Reached(QAccessibleInterface* root, const QObject* object) {
  if (root == nullptr) return nullptr;
  if (root->object() == object) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* found = Reached(root->child(i), object)) return found;
  }
  return nullptr;
}

class MainWindowAccessibleTest : public FrmMainTest {
 protected:
  MainWindow& ShowOnPics() {
    Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
    main_window = std::make_unique<MainWindow>(files, settings, messages, records, desktop);
    main_window->load();
    main_window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main_window.get()));
    return *main_window;
  }

  RecordingDesktop desktop;
  std::unique_ptr<MainWindow> main_window;
};

TEST_F(MainWindowAccessibleTest, EveryControlSaysWhatItIsAndWhatItIsFor) {
  constexpr std::pair<const char*, const char*> kNames[] = {
      {"chkUppercase", "Uppercase first letter, rest lowercase"},
      {"txtMoveList", "Moved files"},
      {"txtMinFiles", "Minimum number of files to make a directory"},
      {"Drive1", "Drive"},
      {"Dir1", "Directory"},
      {"cmdRefresh", "Refresh file list"},
      {"File1", "Picture files"},
      {"txtNumFilesRead", "Number of picture files"},
      {"chkJustTesting", "Just testing"},
      {"cmdGo", "GO"},
  };
  MainWindow& window = ShowOnPics();
  QAccessibleInterface* const root = QAccessible::queryAccessibleInterface(&window);
  for (const auto& [control, name] : kNames) {
    SCOPED_TRACE(control);
    QAccessibleInterface* face = Reached(root, FoundControl<QWidget>(window.client(), control));
    ASSERT_NE(nullptr, face);
    EXPECT_EQ(QString(name), face->text(QAccessible::Name));
    EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
  }
}

// Qt would name the drop-down by the drive it shows.
TEST_F(MainWindowAccessibleTest, TheDriveListIsNamedDriveAndShowsItsDriveAsItsValue) {
  MainWindow& window = ShowOnPics();
  QAccessibleInterface* face =
      QAccessible::queryAccessibleInterface(FoundControl<DriveCombo>(window.client(), "Drive1"));
  ASSERT_NE(nullptr, face);
  EXPECT_EQ(QAccessible::ComboBox, face->role());
  EXPECT_EQ(QString("Drive"), face->text(QAccessible::Name));
  EXPECT_EQ(QString("c: [root]"), face->text(QAccessible::Value));
  ASSERT_NE(nullptr, face->actionInterface());
  EXPECT_TRUE(face->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::showMenuAction()));
}

// The summary is shown whole as soon as it comes, and the progress before it
// is wide enough to read; both reach the accessibility tree.
TEST_F(MainWindowAccessibleTest, TheSummaryIsShownWholeAndSaidWhenItComes) {
  MainWindow& window = ShowOnPics();
  QProgressBar* const progress = window.findChild<QProgressBar*>("progressBar");
  ASSERT_NE(nullptr, progress);
  int progress_width = 0;
  bool progress_reached = false;
  QObject::connect(&window.client(), &frmMain::progressed, [&] {
    progress_width = progress->width();
    QAccessibleInterface* face = Reached(QAccessible::queryAccessibleInterface(&window), progress);
    progress_reached = face != nullptr && face->valueInterface() != nullptr &&
                       face->text(QAccessible::Name) == "Progress";
  });

  cmdGo(window.client())->click();

  const QLabel* summary = window.summaryLabel();
  ASSERT_EQ(QString("4 moved into 1 folder"), summary->text());
  QTest::qWait(0);  // the layout settles when the events are handled, as it would on screen
  EXPECT_TRUE(summary->isVisible());
  EXPECT_GE(summary->width(), summary->fontMetrics().horizontalAdvance(summary->text()));
  EXPECT_GE(summary->height(), summary->fontMetrics().height());
  EXPECT_GE(progress_width, 10 * progress->fontMetrics().averageCharWidth());
  EXPECT_TRUE(progress_reached);
  QAccessibleInterface* face = Reached(QAccessible::queryAccessibleInterface(&window), summary);
  ASSERT_NE(nullptr, face);
  EXPECT_EQ(QAccessible::Notification, face->role());
  EXPECT_EQ(QString("Summary"), face->text(QAccessible::Name));
  EXPECT_EQ(QString("4 moved into 1 folder"), face->text(QAccessible::Description));
  EXPECT_EQ(QPoint(56, 78), window.client().mapToGlobal(QPoint(0, 0)));
}

}  // namespace

}  // namespace quillmoor
