#pragma once

#include <QString>
#include <QStringList>

#include "ui/desktop.h"

namespace quillmoor {

/// Answers at once and records what the window asked of the desktop.
class RecordingDesktop : public Desktop {
 public:
  QString chooseFolder(QWidget*, const QString& start) override {
    folder_starts << start;
    return chosen_folder;
  }
  void showAbout(QWidget*, const QString& title, const QString& text) override {
    abouts << title + QStringLiteral("\n") + text;
  }
  void showAboutQt(QWidget*) override { ++about_qt_shown; }
  QString chooseFileToSave(QWidget*, const QString&, const QString& suggested) override {
    suggested_files << suggested;
    return file_to_save;
  }
  bool openFile(const QString& host_path) override {
    opened_files << host_path;
    return file_opens;
  }

  QString chosen_folder;  // what the user picks; empty: cancelled
  QStringList folder_starts;
  QStringList abouts;
  int about_qt_shown = 0;
  QStringList suggested_files;
  QString file_to_save;  // what the user picks; empty for Cancel
  QStringList opened_files;
  bool file_opens = true;  // false: the desktop has no viewer for it
};

}  // namespace quillmoor
