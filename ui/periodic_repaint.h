#pragma once

#include <QElapsedTimer>

namespace quillmoor {

/// Keeps the window alive on screen during long work that holds the event
/// loop: called between two steps of it, lets the window repaint now and
/// then, and hands on the user's input, which a RunInput sorts meanwhile.
class PeriodicRepaint {
 public:
  PeriodicRepaint();

  void betweenSteps();

 private:
  QElapsedTimer since_events_;
};

}  // namespace quillmoor
