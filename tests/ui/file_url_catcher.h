#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace quillmoor {

/// Takes the file URLs the desktop is asked to open, in place of its
/// viewers, while it lives.
class FileUrlCatcher : public QObject {
  Q_OBJECT

 public:
  FileUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "take"); }
  ~FileUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  FileUrlCatcher(const FileUrlCatcher&) = delete;
  FileUrlCatcher& operator=(const FileUrlCatcher&) = delete;

  QList<QUrl> urls;

 public slots:
  void take(const QUrl& url) { urls << url; }
};

}  // namespace quillmoor
