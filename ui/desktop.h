#pragma once

#include <QString>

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
  /// The program's own box: its name, version, purpose and licence.
  virtual void showAbout(QWidget* parent, const QString& title, const QString& text) = 0;
  /// The toolkit's own box.
  virtual void showAboutQt(QWidget* parent) = 0;
  /// The standard dialog for a file to save, opening on `suggested` (a
  /// folder and a name); the chosen path, or empty when the user cancels.
  virtual QString chooseFileToSave(QWidget* parent, const QString& title,
                                   const QString& suggested) = 0;
  /// Opens the host file `host_path` in the program the desktop opens such
  /// files with; false when there is none or it cannot be started.
  virtual bool openFile(const QString& host_path) = 0;
};

}  // namespace quillmoor
