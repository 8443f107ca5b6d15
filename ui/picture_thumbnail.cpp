#include "ui/picture_thumbnail.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>
#include <algorithm>

namespace quillmoor {

namespace {

QSize fittedSize(const QSize& size, int longest) {
  if (std::max(size.width(), size.height()) <= longest) return size;
  const QSize fitted = size.scaled(longest, longest, Qt::KeepAspectRatio);
  // A very thin picture still keeps one row or column.
  return fitted.expandedTo(QSize(1, 1));
}

}  // namespace

QImage readPictureThumbnail(const QString& host_path, int longest) {
  if (host_path.isEmpty()) return {};
  QImageReader reader(host_path);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  // Most formats tell their size from the header, so only the scaled-down
  // picture is decoded; the others are decoded whole and scaled after.
  if (size.isValid()) reader.setScaledSize(fittedSize(size, longest));
  QImage image = reader.read();
  if (image.isNull() || size.isValid()) return image;
  return image.scaled(fittedSize(image.size(), longest), Qt::KeepAspectRatio,
                      Qt::SmoothTransformation);
}

QString thumbnailToolTip(const QImage& thumbnail) {
  if (thumbnail.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!thumbnail.save(&buffer, "PNG")) return {};
  return QStringLiteral("<img src=\"data:image/png;base64,%1\">")
      .arg(QString::fromLatin1(png.toBase64()));
}

}  // namespace quillmoor
