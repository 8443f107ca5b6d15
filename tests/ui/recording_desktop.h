#pragma once

#include <functional>
#include <optional>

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
  void showAbout(QWidget*, const QString& title, const QString& text,
                 const QString& licence) override {
    abouts << title + QStringLiteral("\n") + text;
    about_licence = licence;
  }
  void showAboutQt(QWidget*) override { ++about_qt_shown; }
  QString chooseFileToSave(QWidget*, const QString&, const QString& suggested,
                           const QStringList& filters) override {
    suggested_files << suggested;
    save_filters = filters;
    return file_to_save;
  }
  bool askYesNo(QWidget*, const QString& question) override {
    questions << question;
    if (on_question) on_question();
    return answer_yes;
  }
  std::optional<QString> openFile(const QString& host_path) override {
    opened_files << host_path;
    return open_failure;
  }

  QString chosen_folder;  // what the user picks; empty: cancelled
  QStringList folder_starts;
  QStringList abouts;
  QString about_licence;
  int about_qt_shown = 0;
  QStringList suggested_files;
  QString file_to_save;  // what the user picks; empty for Cancel
  QStringList save_filters;
  QStringList questions;
  bool answer_yes = false;            // the user's answer to every question
  std::function<void()> on_question;  // what happens while a question is asked
  QStringList opened_files;
  std::optional<QString> open_failure;  // why the desktop cannot open a file
};

}  // namespace quillmoor
