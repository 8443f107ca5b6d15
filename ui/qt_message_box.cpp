#include "ui/qt_message_box.h"

#include <QMessageBox>

namespace quillmoor {

void QtMessageBox::show(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillmoor"), text, QMessageBox::Ok, parent_);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

}  // namespace quillmoor
