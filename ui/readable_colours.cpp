/*
 * Chooses colours by their contrast: channels are made linear, weighed into a luminance, and two
 * luminances compared as a ratio. Both choosers build on contrastRatio and fall back on another
 * colour only where the given one does not suit.
 */
#include "ui/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

namespace {

double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& one, const QColor& other) {
  const double lighter = std::max(luminance(one), luminance(other));
  const double darker = std::min(luminance(one), luminance(other));
  // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
  return (lighter + 0.05) / (darker + 0.05);
}

QColor readableTextOn(const QColor& background, const QColor& text) {
  if (contrastRatio(background, text) >= kReadableContrast) return text;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

QColor inkForWindow(const QColor& ink, const QColor& window) {
  // A window is dark when white text reads better on it than black.
  if (contrastRatio(window, Qt::white) <= contrastRatio(window, Qt::black)) return ink;
  const QColor hsl = ink.toHsl();
  // Starts at the ink's own lightness, so the ink is never darkened, and stops at the first step
  // that reaches kReadableContrast.
  for (int lightness = hsl.lightness(); lightness <= 255; ++lightness) {
    const QColor lighter = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
    if (contrastRatio(lighter, window) >= kReadableContrast) return lighter;
  }
  return QColor(Qt::white);
}

}  // namespace quillmoor
