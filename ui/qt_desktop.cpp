#include "ui/qt_desktop.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QObject>

namespace quillmoor {

QString QtDesktop::chooseFolder(QWidget* parent, const QString& start) {
  return QFileDialog::getExistingDirectory(parent, QObject::tr("Open Folder"), start);
}

void QtDesktop::showAbout(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::about(parent, title, text);
}

void QtDesktop::showAboutQt(QWidget* parent) { QMessageBox::aboutQt(parent); }

QString QtDesktop::chooseFileToSave(QWidget* parent, const QString& title,
                                    const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, title, suggested);
}

}  // namespace quillmoor
