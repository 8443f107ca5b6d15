#pragma once

#include <QElapsedTimer>

#include "core/forwarding_file_services.h"

namespace quillmoor {

/// Hands every call on to the file services, and between calls lets the
/// window repaint now and then, so that a long run does not freeze it on
/// screen. Input from the user is not taken meanwhile: Qt keeps it queued,
/// and it is handled once the run has ended.
class ResponsiveFileServices : public ForwardingFileServices {
 public:
  explicit ResponsiveFileServices(FileServices& files);

 protected:
  void BetweenCalls() override;

 private:
  QElapsedTimer since_events_;
};

}  // namespace quillmoor
