#pragma once

#include <functional>

#include <QObject>

class QWidget;

namespace quillmoor {

/// The user's input while a GO or an Undo holds the event loop: what goes to
/// `window` is dropped, so that nothing else starts meanwhile, except Esc,
/// which calls `stop`, and what goes to `stop_button`, when there is one.
/// Other windows (a question asked meanwhile) take their input as always.
class RunInput : public QObject {
 public:
  RunInput(QWidget& window, QWidget* stop_button, std::function<void()> stop);
  ~RunInput() override;
  RunInput(const RunInput&) = delete;
  RunInput& operator=(const RunInput&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QWidget* stop_button_;
  std::function<void()> stop_;
};

}  // namespace quillmoor
