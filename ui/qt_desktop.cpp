#include "ui/qt_desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QUrl>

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

// The name is data: a local file's URL escapes every character that means
// something in a URL ("#", "%", "?"), and no shell sees it.
bool QtDesktop::openFile(const QString& host_path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(host_path));
}

}  // namespace quillmoor
