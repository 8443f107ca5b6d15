#pragma once

#include <QElapsedTimer>

namespace quillmoor {

/// Keeps the window alive on screen during long work that holds the event
/// loop: called between two steps of it, lets the window repaint now and
/// then. Input from the user is not taken meanwhile: Qt keeps it queued, and
/// it is handled once the work has ended.
class PeriodicRepaint {
 public:
  PeriodicRepaint();

  void betweenSteps();

 private:
  QElapsedTimer since_events_;
};

}  // namespace quillmoor
