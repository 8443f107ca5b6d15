/*
 * Puts the program's questions to the user through Qt's dialogs and opens files with the desktop's
 * default program; the class declares no state of its own.
 */
#pragma once

#include "ui/desktop.h"

namespace quillmoor {

/// The desktop's dialogs and viewers through Qt.
class QtDesktop : public Desktop {
 public:
  QString chooseFolder(QWidget* parent, const QString& start) override;
  void showAbout(QWidget* parent, const QString& title, const QString& text,
                 const QString& licence) override;
  void showAboutQt(QWidget* parent) override;
  QString chooseFileToSave(QWidget* parent, const QString& title, const QString& suggested,
                           const QStringList& filters) override;
  bool askYesNo(QWidget* parent, const QString& question) override;
  // Gives nullopt on success, else the reason, worded for the user.
  std::optional<QString> openFile(const QString& host_path) override;
};

}  // namespace quillmoor
