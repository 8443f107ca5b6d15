#include "ui/paint_ahead.h"

#include <QPixmap>
#include <QWidget>

namespace quillmoor {

void paintAhead(QWidget& window) { static_cast<void>(window.grab()); }

}  // namespace quillmoor
