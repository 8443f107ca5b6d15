#pragma once

#include <cmath>

#include <QPaintDevice>
#include <QPoint>
#include <QRect>

namespace quillmoor {

/// The window's layout is given in twips, a twentieth of a point: 1440 to the
/// inch, so 15 twips a pixel at 96 DPI and 12 at 120 DPI.
inline constexpr int kTwipsPerInch = 1440;

/// `twips` in pixels at `dpi`, to the nearest pixel.
///   (1440, 96) => 96   (132, 96) => 9   (132, 120) => 11
[[nodiscard]] inline int twipsToPixels(int twips, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

/// A rectangle given in twips (left, top, width, height) in pixels of
/// `device`, at its logical DPI.
[[nodiscard]] inline QRect twipsRect(const QPaintDevice& device, int left, int top, int width,
                                     int height) {
  const int dpi_x = device.logicalDpiX();
  const int dpi_y = device.logicalDpiY();
  return {twipsToPixels(left, dpi_x), twipsToPixels(top, dpi_y), twipsToPixels(width, dpi_x),
          twipsToPixels(height, dpi_y)};
}

/// A point given in twips in pixels of `device`.
[[nodiscard]] inline QPoint twipsPoint(const QPaintDevice& device, int x, int y) {
  return {twipsToPixels(x, device.logicalDpiX()), twipsToPixels(y, device.logicalDpiY())};
}

}  // namespace quillmoor
