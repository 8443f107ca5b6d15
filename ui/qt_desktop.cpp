#include "ui/qt_desktop.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace quillmoor {

namespace {

// As long as the desktop's lookup of a default program may take.
constexpr int kLookupMs = 5000;

// Whether the desktop names a program for files of `type`; true where it
// cannot be asked, so that opening the file is still tried.
bool hasDefaultProgram(const QMimeType& type) {
  const QString lookup = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (lookup.isEmpty()) return true;
  QProcess query;
  query.start(lookup, {QStringLiteral("query"), QStringLiteral("default"), type.name()});
  if (!query.waitForFinished(kLookupMs) || query.exitStatus() != QProcess::NormalExit) return true;
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

QString QtDesktop::chooseFolder(QWidget* parent, const QString& start) {
  return QFileDialog::getExistingDirectory(parent, QObject::tr("Open Folder"), start);
}

void QtDesktop::showAbout(QWidget* parent, const QString& title, const QString& text,
                          const QString& licence) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setIconPixmap(QGuiApplication::windowIcon().pixmap(64, 64));
  box.setTextFormat(Qt::RichText);
  box.setText(text);
  box.setDetailedText(licence);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

void QtDesktop::showAboutQt(QWidget* parent) { QMessageBox::aboutQt(parent); }

QString QtDesktop::chooseFileToSave(QWidget* parent, const QString& title, const QString& suggested,
                                    const QStringList& filters) {
  return QFileDialog::getSaveFileName(parent, title, suggested, filters.join(QStringLiteral(";;")));
}

bool QtDesktop::askYesNo(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, QStringLiteral("Quillmoor"), question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

// The name is data: a local file's URL escapes every character that means
// something in a URL ("#", "%", "?"), and no shell sees it.
std::optional<QString> QtDesktop::openFile(const QString& host_path) {
  QFile file(host_path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  file.close();
  const QMimeType type = QMimeDatabase().mimeTypeForFile(host_path);
  if (!hasDefaultProgram(type)) {
    // Named by the type database's words for it, or by its name where it has none.
    const QString named = type.comment().isEmpty() ? type.name() : type.comment();
    return QObject::tr("no program opens files of the type %1").arg(named);
  }
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(host_path))) return std::nullopt;
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
    return QObject::tr("no program opens files here, as xdg-open is not installed");
  }
  return QObject::tr("the desktop could not start a program for it");
}

}  // namespace quillmoor
