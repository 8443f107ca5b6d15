#include "ui/decorative_picture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quillmoor {

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 184;

// A photo print: a white border around a small scene, turned by `angle`.
void DrawPrint(QPainter& painter, QPointF centre, qreal angle, const QColor& scene) {
  painter.save();
  painter.translate(centre);
  painter.rotate(angle);
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.setBrush(QColor(250, 248, 240));
  painter.drawRect(QRectF(-34, -26, 68, 52));
  painter.setPen(Qt::NoPen);
  painter.setBrush(scene);
  painter.drawRect(QRectF(-29, -21, 58, 36));
  painter.setBrush(scene.darker(160));
  painter.drawEllipse(QPointF(12, -10), 5, 5);
  painter.restore();
}

}  // namespace

QPixmap decorativePicture() {
  // 24-bit colour with no alpha, so the picture looks the same on any screen;
  // held in 32-bit words, which the painter draws on directly and many times
  // faster than on packed 24-bit pixels, for the same pixels.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(70, 130, 200));
  sky.setColorAt(1, QColor(250, 210, 150));
  painter.fillRect(image.rect(), sky);

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 230, 120));
  painter.drawEllipse(QPointF(222, 46), 22, 22);

  QPainterPath far_hills(QPointF(0, 120));
  far_hills.cubicTo(60, 80, 120, 130, 180, 100);
  far_hills.cubicTo(220, 82, 250, 96, kWidth, 110);
  far_hills.lineTo(kWidth, kHeight);
  far_hills.lineTo(0, kHeight);
  painter.setBrush(QColor(90, 140, 90));
  painter.drawPath(far_hills);

  QPainterPath near_hills(QPointF(0, 150));
  near_hills.cubicTo(80, 125, 160, 170, kWidth, 140);
  near_hills.lineTo(kWidth, kHeight);
  near_hills.lineTo(0, kHeight);
  painter.setBrush(QColor(50, 105, 60));
  painter.drawPath(near_hills);

  // Three prints fanned out: pictures waiting to be sorted.
  DrawPrint(painter, QPointF(78, 112), -12, QColor(120, 180, 230));
  DrawPrint(painter, QPointF(126, 104), 4, QColor(230, 170, 90));
  DrawPrint(painter, QPointF(172, 118), 16, QColor(150, 200, 120));
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace quillmoor
