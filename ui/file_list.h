#pragma once

#include <QByteArray>
#include <QListView>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

#include "core/result.h"
#include "ui/character_advances.h"

class QHelpEvent;

namespace quillmoor {

class DriveServices;
class FileNames;
class PictureTips;

/// The names of one directory's plain files that match a pattern of
/// semicolon-separated wildcards, letter case ignored. Its entries are read
/// when the path or the pattern is set and on refresh, never behind the
/// caller's back. A name's picture is read only when its tooltip is asked
/// for, so listing costs the same however many pictures there are, and off
/// the window's thread, so resting on a name never holds the window.
class FileList : public QListView {
  Q_OBJECT

 public:
  /// Lists the current directory with the match-all pattern "*.*".
  explicit FileList(DriveServices& drives, QWidget* parent = nullptr);
  /// Lists `directory`, a path as the file services resolve it, with "*.*";
  /// the empty text lists nothing, and the list is on no directory.
  FileList(DriveServices& drives, const QString& directory, QWidget* parent = nullptr);

  /// Sets the pattern ("*.GIF;*.JPG; *.JPEG") and re-reads.
  void setPattern(const QString& pattern);
  [[nodiscard]] QString pattern() const;
  /// Sets the pattern and forgets the names read with another, reading
  /// nothing: the list is empty and on no directory until the next setPath.
  void choosePattern(const QString& pattern);

  /// Lists the directory at `path`; setting the path already listed reads
  /// nothing. False, with path and entries unchanged, when it cannot be read.
  bool setPath(const QString& path);
  /// As setPath, for a path that the file services have resolved already (a
  /// directory list's): nothing is resolved again.
  bool setResolvedPath(const QString& directory);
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
  /// A name's tooltip is the picture in its file, scaled down, shown once
  /// it has been read if the pointer still rests there; a file that is not
  /// a readable picture has no tooltip.
  bool viewportEvent(QEvent* event) override;

 private:
  // Where a tooltip was asked for while its picture was still being read.
  struct WaitingTip {
    QByteArray host_path;
    QPoint global;
    QRect rect;
  };

  [[nodiscard]] Result<std::string> hostPathOf(const QModelIndex& index) const;
  void showThumbnail(QHelpEvent& event);
  void showWaitingTip(const QByteArray& host_path);
  bool list(const QString& path, const QString& pattern);
  /// Measures every name again, as after a change of font.
  void fitRowsToWidestName();
  /// Makes the rows as wide as `widest`, the widest name's width.
  void fitRowsTo(int widest);

  DriveServices& drives_;
  std::optional<CharacterAdvances> advances_;  // of the list's font
  FileNames* names_;
  PictureTips* tips_;
  std::optional<WaitingTip> waiting_tip_;
  QString path_;
  QString pattern_;
};

}  // namespace quillmoor
