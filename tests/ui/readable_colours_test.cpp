/*
 * Pins down the colour rules in three layers. The contrast ratio is tested first against known
 * values, then the choice of text colour on a background, and last the lightening of an ink for a
 * dark window, which is judged by contrastRatio and kReadableContrast themselves.
 */
#include "ui/readable_colours.h"

#include <gtest/gtest.h>

namespace quillmoor {

namespace {

// The bounds follow from relative luminance: white over black is (1 + 0.05) / (0 + 0.05) = 21, and
// equal colours give 1. The order of the two colours must not matter.
TEST(ReadableColours, ContrastRunsFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(21.0, contrastRatio(Qt::black, Qt::white));
  EXPECT_DOUBLE_EQ(21.0, contrastRatio(Qt::white, Qt::black));
  EXPECT_DOUBLE_EQ(1.0, contrastRatio(QColor(255, 128, 128), QColor(255, 128, 128)));
  // The pink of the GO button: black reads on it, white does not.
  EXPECT_NEAR(8.65, contrastRatio(QColor(255, 128, 128), Qt::black), 0.01);
  EXPECT_NEAR(2.43, contrastRatio(QColor(255, 128, 128), Qt::white), 0.01);
}

TEST(ReadableColours, TextKeepsItsColourWhereItReadsElseTakesBlackOrWhite) {
  const struct {
    QColor background;
    QColor text;
    QColor shown;
  } kCases[] = {
      {QColor(255, 128, 128), Qt::black, Qt::black},
      {QColor(255, 128, 128), Qt::white, Qt::black},
      {QColor(255, 128, 128), QColor(220, 220, 220), Qt::black},
      {QColor(40, 40, 40), QColor(80, 80, 80), Qt::white},
      {QColor(40, 40, 40), QColor(230, 230, 230), QColor(230, 230, 230)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text.name().toStdString() + " on " + c.background.name().toStdString());
    // The grey 220 text lies between the pink and white in luminance, so its contrast is below
    // white's 2.43 and black replaces it.
    EXPECT_EQ(c.shown, readableTextOn(c.background, c.text));
  }
}

TEST(ReadableColours, InkKeepsItsHueAndLightensOnlyOnADarkWindow) {
  const QColor red(192, 0, 0);
  for (const QColor light : {QColor(239, 239, 239), QColor(Qt::white), QColor(200, 200, 180)}) {
    EXPECT_EQ(red, inkForWindow(red, light));
  }
  for (const QColor dark : {QColor(53, 53, 53), QColor(Qt::black), QColor(30, 30, 60)}) {
    SCOPED_TRACE(dark.name().toStdString());
    const QColor ink = inkForWindow(red, dark);
    EXPECT_GE(contrastRatio(ink, dark), kReadableContrast);
    // In HSL the red 192, 0, 0 has hue 0 and full saturation 255, so only its lightness may have
    // changed.
    EXPECT_EQ(0, ink.hslHue());
    EXPECT_EQ(255, ink.hslSaturation());
    // No lighter than it needs to be.
    const QColor one_darker = QColor::fromHsl(0, 255, ink.lightness() - 1);
    EXPECT_LT(contrastRatio(one_darker, dark), kReadableContrast);
  }
}

}  // namespace

}  // namespace quillmoor
