// The window at scale factor 2 on the offscreen platform's screen of 800 by
// 600 pixels: a test program of its own, since the factor is read once,
// when the application starts.
#include <cstdlib>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/recording_desktop.h"
#include "ui/main_window.h"

namespace quillmoor {

namespace {

[[maybe_unused]] const int kScaleFactorSet = setenv("QT_SCALE_FACTOR", "2", 1);

using MainWindowScaleTest = FrmMainTest;

TEST_F(MainWindowScaleTest, AtScaleTwoTheWindowOpensWhollyOnTheScreen) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_DOUBLE_EQ(2.0, screen->devicePixelRatio());
  const QRect available = screen->availableGeometry();
  RecordingDesktop desktop;
  MainWindow window(files, settings, messages, records, desktop);
  window.load();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // The design's place, 56 by 78 at 96 DPI, would put the window past the
  // screen's edges.
  EXPECT_LT(available.width(), 56 + 684);
  EXPECT_TRUE(available.contains(window.frameGeometry()))
      << window.frameGeometry().width() << "x" << window.frameGeometry().height();
  EXPECT_EQ(available.topLeft(), window.frameGeometry().topLeft());
}

}  // namespace

}  // namespace quillmoor
