#pragma once

#include "ui/message_box.h"

class QWidget;

namespace quillmoor {

/// A modal box titled "Quillmoor" with one OK button; its text is plain
/// text, and can be selected with the mouse, so a path in it can be copied.
class QtMessageBox : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
  void show(const QString& text) override;

 private:
  QWidget* parent_;
};

}  // namespace quillmoor
