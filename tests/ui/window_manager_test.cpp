// The window on a screen with a window manager, which draws the frame and
// moves the window as it does; run by with_window_manager.sh on a screen of
// a given size and scale.
#include <memory>
#include <string>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/recording_desktop.h"
#include "ui/main_window.h"

namespace quillmoor {

namespace {

// The platform is the one the script chose.
class QtAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[24] = "ui_window_manager_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtAppEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

std::string Shown(const QRect& rect) {
  return QString("%1,%2 %3x%4")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height())
      .toStdString();
}

class WindowManagerTest : public FrmMainTest {
 protected:
  /// The window on C:\PICS, shown, once the window manager has framed it.
  MainWindow& Show() {
    Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), QStringLiteral("2"));
    main_window = std::make_unique<MainWindow>(files, settings, messages, records, desktop);
    main_window->load();
    main_window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main_window.get()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return main_window->frameGeometry().top() < main_window->geometry().top(); }));
    QTest::qWait(300);  // the window manager's last move, and the fit after it
    return *main_window;
  }

  static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  RecordingDesktop desktop;
  std::unique_ptr<MainWindow> main_window;
};

TEST_F(WindowManagerTest, TheTitleBarIsOnTheScreenAndEveryControlCanBeReached) {
  MainWindow& window = Show();
  EXPECT_TRUE(Available().contains(window.frameGeometry()))
      << "frame " << Shown(window.frameGeometry()) << " on " << Shown(Available());
  frmMain& client = window.client();
  EXPECT_EQ(QSize(684, 472), client.size());

  // The scroll bars reach every part of the client area, down to GO in its
  // bottom right corner.
  auto* const scroller = window.findChild<QScrollArea*>("clientScroller");
  ASSERT_NE(nullptr, scroller);
  const QWidget* viewport = scroller->viewport();
  QScrollBar* const across = scroller->horizontalScrollBar();
  QScrollBar* const down = scroller->verticalScrollBar();
  EXPECT_EQ(client.width(), viewport->width() + across->maximum());
  EXPECT_EQ(client.height(), viewport->height() + down->maximum());
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  const QWidget* go = FoundControl<QWidget>(client, "cmdGo");
  const QRect place(go->mapTo(viewport, QPoint(0, 0)), go->size());
  EXPECT_TRUE(viewport->rect().contains(place))
      << Shown(place) << " in " << Shown(viewport->rect());
}

// Where the window fits, it opens where its design puts it, without scroll
// bars; run only on such a screen.
TEST_F(WindowManagerTest, OnAScreenThatFitsTheClientAreaKeepsItsPlace) {
  MainWindow& window = Show();
  EXPECT_EQ(QPoint(56, 78), window.client().mapToGlobal(QPoint(0, 0)));
  auto* const scroller = window.findChild<QScrollArea*>("clientScroller");
  EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
}

}  // namespace

}  // namespace quillmoor
