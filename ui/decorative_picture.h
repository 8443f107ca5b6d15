#pragma once

#include <QPixmap>

namespace quillmoor {

/// The window's decorative picture, 280 x 184 pixels in 24-bit colour, drawn
/// in code so that the program needs no file beside itself.
[[nodiscard]] QPixmap decorativePicture();

}  // namespace quillmoor
