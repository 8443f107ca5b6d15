#include "ui/picture_thumbnail.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>
#include <algorithm>
#include <string_view>

namespace quillmoor {

namespace {

QSize fittedSize(const QSize& size, int longest) {
  if (std::max(size.width(), size.height()) <= longest) return size;
  const QSize fitted = size.scaled(longest, longest, Qt::KeepAspectRatio);
  // A very thin picture still keeps one row or column.
  return fitted.expandedTo(QSize(1, 1));
}

// The format of a picture that a name in the list can stand for, told by its
// first bytes; empty for any other. Only those formats' decoders are given a
// file's bytes: the file may be anyone's, and each further decoder Qt could
// load (one of them parses XML) is more for a hostile file to work on.
QByteArray pictureFormat(const QByteArray& bytes) {
  static const struct {
    std::string_view signature;
    const char* format;
  } kFormats[] = {
      {"\xFF\xD8\xFF", "jpeg"},     {"GIF87a", "gif"}, {"GIF89a", "gif"},
      {"\x89PNG\r\n\x1A\n", "png"}, {"BM", "bmp"},
  };
  for (const auto& known : kFormats) {
    if (bytes.startsWith(QByteArrayView(known.signature.data(),
                                        static_cast<qsizetype>(known.signature.size())))) {
      return known.format;
    }
  }
  return {};
}

}  // namespace

QImage pictureThumbnail(const QByteArray& bytes, int longest) {
  const QByteArray format = pictureFormat(bytes);
  if (format.isEmpty()) return {};
  QBuffer source;
  source.setData(bytes);
  source.open(QIODevice::ReadOnly);
  // The format is told by the bytes, whatever the name says. Qt's limit on
  // what one picture may take in memory keeps a small file that claims a
  // giant picture from being decoded.
  QImageReader reader(&source, format);
  reader.setAutoDetectImageFormat(false);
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
