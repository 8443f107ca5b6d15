#include "ui/go_frame.h"

#include <QPainter>
#include <QPen>

#include "ui/twips.h"

namespace quillmoor {

namespace {

struct TwipsLine {
  int x1, y1, x2, y2;
};

constexpr TwipsLine kLinesInTwips[] = {
    {8124, 5508, 10212, 5508},   // top edge
    {8112, 6096, 10164, 6096},   // divider between the testing option and GO
    {8136, 7056, 10188, 7056},   // bottom edge
    {8112, 5520, 8112, 7080},    // left edge
    {10212, 5508, 10212, 7104},  // right edge
};

}  // namespace

GoFrame::GoFrame(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void GoFrame::place() {
  QRect covered;
  for (const QLine& line : lines()) covered |= QRect(line.p1(), line.p2()).normalized();
  // A pen is centred on its line, so half its width lies outside the ends.
  setGeometry(covered.adjusted(-kLineWidth, -kLineWidth, kLineWidth, kLineWidth));
}

std::vector<QLine> GoFrame::lines() const {
  const QWidget& window = *parentWidget();
  std::vector<QLine> lines;
  for (const TwipsLine& line : kLinesInTwips) {
    lines.emplace_back(twipsPoint(window, line.x1, line.y1), twipsPoint(window, line.x2, line.y2));
  }
  return lines;
}

void GoFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(
      QPen(palette().color(QPalette::WindowText), kLineWidth, Qt::SolidLine, Qt::RoundCap));
  painter.translate(-pos());
  for (const QLine& line : lines()) painter.drawLine(line);
}

}  // namespace quillmoor
