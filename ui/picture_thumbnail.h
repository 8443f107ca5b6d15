#pragma once

#include <QImage>
#include <QString>

namespace quillmoor {

/// The longest side, in pixels, of a picture shown in a file's tooltip.
inline constexpr int kThumbnailSide = 256;

/// The picture in the host file `host_path`, scaled down while it is read so
/// that its longer side is at most `longest` pixels, its aspect ratio kept
/// and turned upright as its camera noted; a smaller picture keeps its size.
/// Null when the file is not a picture that can be read.
///   1000x500 => 256x128   500x1000 => 128x256   100x50 => 100x50
[[nodiscard]] QImage readPictureThumbnail(const QString& host_path, int longest = kThumbnailSide);

/// A tooltip's rich text that carries the picture itself; empty for a null
/// picture.
[[nodiscard]] QString thumbnailToolTip(const QImage& thumbnail);

}  // namespace quillmoor
