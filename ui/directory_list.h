#pragma once

#include <vector>

#include <QListWidget>
#include <QString>

#include "core/text.h"

class QKeyEvent;

namespace quillmoor {

class DriveServices;

/// The directories from a drive's root down to the open one, then the open
/// one's sub-directories, indented, with folder icons. Choosing an entry
/// (double-click or Enter) opens it.
class DirectoryList : public QListWidget {
  Q_OBJECT

 public:
  /// Opens the current directory of the current drive.
  explicit DirectoryList(DriveServices& drives, QWidget* parent = nullptr);

  /// The open directory in display form, "C:\PICS" ("C:\" at a root).
  [[nodiscard]] QString path() const;

  /// Opens a directory: a drive text ("d: [USB]" or "D:") opens that drive's
  /// current directory, any other text is a path. False, with path and
  /// entries unchanged, when it cannot be opened or read.
  bool setPath(const QString& path);

  /// Re-reads the entries, keeping the path. False, entries unchanged, when
  /// the directory cannot be read.
  bool refresh();

 signals:
  /// The open directory changed; emitted at once, never for opening the
  /// directory already open.
  void pathChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void openItem(QListWidgetItem* item);
  void showEntries(const QString& path, const std::vector<Text>& subdirectories);

  DriveServices& drives_;
  QString path_;
};

}  // namespace quillmoor
