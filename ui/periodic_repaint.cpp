#include "ui/periodic_repaint.h"

#include <QCoreApplication>

namespace quillmoor {

namespace {

// Often enough to look alive, seldom enough to cost the work nothing.
constexpr qint64 kEventIntervalMs = 50;

}  // namespace

PeriodicRepaint::PeriodicRepaint() { since_events_.start(); }

void PeriodicRepaint::betweenSteps() {
  if (!since_events_.hasExpired(kEventIntervalMs)) return;
  QCoreApplication::processEvents();
  since_events_.restart();
}

}  // namespace quillmoor
