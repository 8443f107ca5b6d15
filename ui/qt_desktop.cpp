#include "ui/qt_desktop.h"

#include <QMessageBox>

namespace quillmoor {

void QtDesktop::showAbout(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::about(parent, title, text);
}

void QtDesktop::showAboutQt(QWidget* parent) { QMessageBox::aboutQt(parent); }

}  // namespace quillmoor
