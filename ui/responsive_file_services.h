#pragma once

#include "core/forwarding_file_services.h"
#include "ui/periodic_repaint.h"

namespace quillmoor {

/// Hands every call on to the file services, and between calls lets the
/// window repaint now and then, so that a long run does not freeze it on
/// screen.
class ResponsiveFileServices : public ForwardingFileServices {
 public:
  explicit ResponsiveFileServices(FileServices& files) : ForwardingFileServices(files) {}

 protected:
  void BetweenCalls() override;

 private:
  PeriodicRepaint repaint_;
};

}  // namespace quillmoor
