#include "platform/failure_log.h"

#include <string>
#include <system_error>

#include "core/host_text.h"
#include "platform/layer_warnings.h"

namespace quillmoor {

void LogHostFailure(std::string_view call, const Text& path, const Text& target, int error) {
  std::string message(call);
  message += ' ';
  message += ToHostBytes(path);
  if (!target.empty()) {
    message += " to ";
    message += ToHostBytes(target);
  }
  message += ": ";
  // The generic category's words are strerror's, without its shared buffer.
  message += std::generic_category().message(error);
  Warn(message);
}

}  // namespace quillmoor
