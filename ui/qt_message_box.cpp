#include "ui/qt_message_box.h"

#include <QMessageBox>

namespace quillmoor {

void QtMessageBox::show(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillmoor"), text, QMessageBox::Ok, parent_);
  // A name in the text is shown as it is, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

}  // namespace quillmoor
