#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

namespace quillmoor {

/// What the window asks of the desktop around it: its dialogs and its
/// viewers. Abstract so the window's tests answer at once instead of
/// blocking on a modal dialog or starting another program.
class Desktop {
 public:
  virtual ~Desktop() = default;
  /// The folder the user picks, a host path, starting at the host folder
  /// `start`; empty when the user cancels.
  virtual QString chooseFolder(QWidget* parent, const QString& start) = 0;
  /// The program's own box: its name, version, purpose, copyright and
  /// licence, with the licence's whole text `licence` to be shown on request.
  virtual void showAbout(QWidget* parent, const QString& title, const QString& text,
                         const QString& licence) = 0;
  /// The toolkit's own box.
  virtual void showAboutQt(QWidget* parent) = 0;
  /// The standard dialog for a file to save, opening on `suggested` (a
  /// folder and a name) and offering `filters` ("Text files (*.txt)"), the
  /// first chosen; the chosen path, or empty when the user cancels.
  virtual QString chooseFileToSave(QWidget* parent, const QString& title, const QString& suggested,
                                   const QStringList& filters) = 0;
  /// Asks `question` in a modal box with Yes and No, titled with the
  /// program's name; true for Yes.
  virtual bool askYesNo(QWidget* parent, const QString& question) = 0;
  /// Opens the host file `host_path` in the program the desktop opens such
  /// files with. Nothing when it did; else why not, in a few words ("no
  /// program opens JPEG image files", "Permission denied").
  virtual std::optional<QString> openFile(const QString& host_path) = 0;
};

}  // namespace quillmoor
