#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quillmoor {

/// The longest side, in pixels, of a picture shown in a file's tooltip.
inline constexpr int kThumbnailSide = 256;

/// The picture whose file's bytes are `bytes`, scaled down while it is
/// decoded so that its longer side is at most `longest` pixels, its aspect
/// ratio kept and turned upright as its camera noted; a smaller picture keeps
/// its size. Null when the bytes are not a picture that can be read.
///   1000x500 => 256x128   500x1000 => 128x256   100x50 => 100x50
[[nodiscard]] QImage pictureThumbnail(const QByteArray& bytes, int longest = kThumbnailSide);

/// A tooltip's rich text that carries the picture itself; empty for a null
/// picture.
[[nodiscard]] QString thumbnailToolTip(const QImage& thumbnail);

}  // namespace quillmoor
