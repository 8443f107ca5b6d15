#include "ui/paint_ahead.h"

#include <QFontMetrics>
#include <QPixmap>
#include <QWidget>

namespace quillmoor {

void paintAhead(QWidget& window) {
  static_cast<void>(window.grab());
  // A control with nothing to show yet (a list still empty) draws no text in
  // its font, which would then be loaded on the way to the screen.
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    static_cast<void>(control->fontMetrics().height());
  }
}

}  // namespace quillmoor
