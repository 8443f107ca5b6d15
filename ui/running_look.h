#pragma once

#include <QString>

class QPushButton;

namespace quillmoor {

/// The look of the window while a long piece of work is on: the button that
/// started it shows `busy_caption` and the cursor waits. Both are put back
/// however the work ends.
class RunningLook {
 public:
  RunningLook(QPushButton& button, const QString& busy_caption);
  ~RunningLook();
  RunningLook(const RunningLook&) = delete;
  RunningLook& operator=(const RunningLook&) = delete;

 private:
  QPushButton& button_;
  QString idle_caption_;
};

}  // namespace quillmoor
