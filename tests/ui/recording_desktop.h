#pragma once

#include <QString>
#include <QStringList>

#include "ui/desktop.h"

namespace quillmoor {

/// Answers at once and records what the window asked of the desktop.
class RecordingDesktop : public Desktop {
 public:
  void showAbout(QWidget*, const QString& title, const QString& text) override {
    abouts << title + QStringLiteral("\n") + text;
  }
  void showAboutQt(QWidget*) override { ++about_qt_shown; }

  QStringList abouts;
  int about_qt_shown = 0;
};

}  // namespace quillmoor
