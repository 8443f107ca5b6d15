#include "ui/running_look.h"

#include <QGuiApplication>
#include <QPushButton>

namespace quillmoor {

RunningLook::RunningLook(QPushButton& button, const QString& busy_caption)
    : button_(button), idle_caption_(button.text()) {
  button_.setText(busy_caption);
  // Painted now: the work keeps the event loop from painting it later.
  button_.repaint();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

RunningLook::~RunningLook() {
  QGuiApplication::restoreOverrideCursor();
  button_.setText(idle_caption_);
}

}  // namespace quillmoor
