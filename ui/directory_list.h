#pragma once

#include <vector>

#include <QIcon>
#include <QListWidget>
#include <QString>
#include <QStyle>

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
  /// Opens `directory` as setPath does; the empty text opens nothing, and the
  /// list is empty and on no directory until the first setPath.
  DirectoryList(DriveServices& drives, const QString& directory, QWidget* parent = nullptr);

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
  /// Another style brings its own folder icons, shown from the next listing.
  void changeEvent(QEvent* event) override;

 private:
  void openItem(QListWidgetItem* item);
  /// The open folder's icon or the closed one's (SP_DirOpenIcon, SP_DirIcon).
  [[nodiscard]] const QIcon& folderIcon(QStyle::StandardPixmap icon);
  void showEntries(const QString& path, const std::vector<Text>& subdirectories);

  DriveServices& drives_;
  QString path_;
  QIcon open_icon_;
  QIcon closed_icon_;
};

}  // namespace quillmoor
