#pragma once

// Pictures written for a test, and the picture a tooltip carries.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QString>

namespace quillmoor {

/// A picture of `width` x `height` in one colour, saved at `path` in the
/// format its name ends with.
inline bool WritePicture(const QString& path, int width, int height,
                         const QColor& colour = Qt::darkCyan) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture.save(path);
}

/// The picture embedded in a tooltip's rich text; null when it holds none.
inline QImage PictureInToolTip(const QString& tip) {
  static const QRegularExpression kEmbedded(
      QStringLiteral("src=\"data:image/png;base64,([^\"]+)\""));
  const QRegularExpressionMatch found = kEmbedded.match(tip);
  if (!found.hasMatch()) return {};
  return QImage::fromData(QByteArray::fromBase64(found.captured(1).toLatin1()), "PNG");
}

}  // namespace quillmoor
