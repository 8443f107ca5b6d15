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

  QString chosen_folder;  // what the user picks; empty: cancelled
  QStringList folder_starts;
  QStringList abouts;
  int about_qt_shown = 0;
};

}  // namespace quillmoor
