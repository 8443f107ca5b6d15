#pragma once

#include <QString>

namespace quillmoor {

/// Tells the user something and waits until they have read it. Abstract so
/// the window's tests can record the texts instead of blocking on a box.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void show(const QString& text) = 0;
};

}  // namespace quillmoor
