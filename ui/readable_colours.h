#pragma once

#include <QColor>

namespace quillmoor {

/// The contrast ratio of two colours, from 1 (the same) to 21 (black on
/// white), by their relative luminance in sRGB.
[[nodiscard]] double contrastRatio(const QColor& one, const QColor& other);

/// The least contrast at which text reads well.
inline constexpr double kReadableContrast = 4.5;

/// `text` where it reads on `background`; else black or white, whichever
/// contrasts more.
[[nodiscard]] QColor readableTextOn(const QColor& background, const QColor& text);

/// `ink` where `window` is light; on a dark window the lightest shade of the
/// same hue that is still needed for it to read there.
[[nodiscard]] QColor inkForWindow(const QColor& ink, const QColor& window);

}  // namespace quillmoor
