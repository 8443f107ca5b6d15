#pragma once

#include <QListView>
#include <QString>

class QHelpEvent;

namespace quillmoor {

class DriveServices;
class FileNames;

/// The names of one directory's plain files that match a pattern of
/// semicolon-separated wildcards, letter case ignored. Its entries are read
/// when the path or the pattern is set and on refresh, never behind the
/// caller's back. A name's picture is read only when its tooltip is asked
/// for, so listing costs the same however many pictures there are.
class FileList : public QListView {
  Q_OBJECT

 public:
  /// Lists the current directory with the match-all pattern "*.*".
  explicit FileList(DriveServices& drives, QWidget* parent = nullptr);

  /// Sets the pattern ("*.GIF;*.JPG; *.JPEG") and re-reads.
  void setPattern(const QString& pattern);
  [[nodiscard]] QString pattern() const;

  /// Lists the directory at `path`; setting the path already listed reads
  /// nothing. False, with path and entries unchanged, when it cannot be read.
  bool setPath(const QString& path);
  /// The listed directory in display form.
  [[nodiscard]] QString path() const;

  /// Re-reads the entries, keeping path and pattern. False, entries
  /// unchanged, when the directory cannot be read.
  bool refresh();

  /// How many names are listed.
  [[nodiscard]] int count() const;

 signals:
  /// A name was double-clicked: its file, by its host path, is to be opened.
  void openRequested(const QString& host_path);

 protected:
  void changeEvent(QEvent* event) override;
  /// A name's tooltip is the picture in its file, scaled down; a file that
  /// is not a readable picture has no tooltip.
  bool viewportEvent(QEvent* event) override;

 private:
  [[nodiscard]] QString hostPathOf(const QModelIndex& index) const;
  void showThumbnail(QHelpEvent& event);
  bool list(const QString& path, const QString& pattern);
  void fitRowsToWidestName();

  DriveServices& drives_;
  FileNames* names_;
  QString path_;
  QString pattern_;
};

}  // namespace quillmoor
