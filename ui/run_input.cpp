/*
 * Filters the events of the whole application for as long as the object lives. An input event goes
 * through the tests in eventFilter: true swallows it, false lets it go on to its receiver. Events
 * not listed as input, such as paints and timers, pass, so the window can still repaint during the
 * run.
 */
#include "ui/run_input.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace quillmoor {

namespace {

bool isInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
  }
}

bool isEscapePress(const QEvent* event) {
  return event->type() == QEvent::KeyPress &&
         static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

}  // namespace

RunInput::RunInput(QWidget& window, QWidget* stop_button, std::function<void()> stop)
    : window_(window), stop_button_(stop_button), stop_(std::move(stop)) {
  // Set on the application rather than the window, so that events for the window's child widgets
  // come through here too.
  QCoreApplication::instance()->installEventFilter(this);
}

RunInput::~RunInput() { QCoreApplication::instance()->removeEventFilter(this); }

bool RunInput::eventFilter(QObject* watched, QEvent* event) {
  if (!isInput(event)) return false;
  // The menus' shortcuts reach their items, which belong to no window.
  if (event->type() == QEvent::Shortcut && qobject_cast<QAction*>(watched) != nullptr) return true;
  auto* const widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != &window_) return false;
  // isAncestorOf does not count the button itself, hence the separate comparison.
  if (stop_button_ != nullptr && (widget == stop_button_ || stop_button_->isAncestorOf(widget))) {
    return false;
  }
  // A held Esc repeats its press, so stop_ may be called more than once.
  if (isEscapePress(event)) stop_();
  return true;
}

}  // namespace quillmoor
