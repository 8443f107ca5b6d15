// The window's two colours under light and dark palettes.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "tests/ui/frm_main_fixture.h"
#include "ui/readable_colours.h"

namespace quillmoor {

namespace {

// A palette set for the whole application while the test runs.
class FrmMainLooksTest : public FrmMainTest {
 protected:
  // Runs even when an assertion ends the test early, so the next test meets the palette found
  // before this one.
  ~FrmMainLooksTest() override { QApplication::setPalette(before_); }

  // QPalette works out the roles not set here from the one colour `window`. The three text roles
  // are set afterwards, so that the text is exactly `text` and not a derived colour.
  static QPalette Palette(const QColor& window, const QColor& text) {
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    return palette;
  }

  const QPalette before_ = QApplication::palette();
};

TEST_F(FrmMainLooksTest, UnderADarkPaletteTheGoCaptionAndTheRedLabelRead) {
  for (const QColor dark : {QColor(53, 53, 53), QColor(Qt::black), QColor(35, 38, 41)}) {
    SCOPED_TRACE(dark.name().toStdString());
    QApplication::setPalette(Palette(dark, Qt::white));
    frmMain& window = Open();
    const QPalette go = window.findChild<QPushButton*>("cmdGo")->palette();
    EXPECT_EQ(QColor(255, 128, 128), go.color(QPalette::Button));
    EXPECT_GE(contrastRatio(go.color(QPalette::Button), go.color(QPalette::ButtonText)),
              kReadableContrast);
    const QPalette label = window.findChild<QLabel*>("lblMoveList")->palette();
    const QColor red = label.color(QPalette::WindowText);
    EXPECT_GE(contrastRatio(red, label.color(QPalette::Window)), kReadableContrast);
    // Only the lightness may differ from the design's red, which has hue 0 and full saturation. A
    // lightened 255,64,64 would pass both checks; a washed-out 224,128,128 keeps the hue but drops
    // to about 61% saturation and would fail.
    EXPECT_EQ(QColor(192, 0, 0).hslHue(), red.hslHue());
    EXPECT_EQ(QColor(192, 0, 0).hslSaturation(), red.hslSaturation());
  }
}

TEST_F(FrmMainLooksTest, UnderALightPaletteTheColoursAreTheDesigns) {
  for (const QColor light : {QColor(239, 239, 239), QColor(Qt::white)}) {
    SCOPED_TRACE(light.name().toStdString());
    QApplication::setPalette(Palette(light, QColor(20, 20, 20)));
    frmMain& window = Open();
    const QPalette go = window.findChild<QPushButton*>("cmdGo")->palette();
    // The palette's own near-black must come through on the button unchanged, and the label below
    // must keep the plain 192,0,0.
    EXPECT_EQ(QColor(20, 20, 20), go.color(QPalette::ButtonText));
    EXPECT_EQ(QColor(192, 0, 0),
              window.findChild<QLabel*>("lblMoveList")->palette().color(QPalette::WindowText));
  }
}

}  // namespace

}  // namespace quillmoor
