/*
 * Builds one line from the call, its paths and the error's words and hands it to Warn; an empty
 * target leaves out the "to" part.
 */
#include "platform/failure_log.h"

#include <string>

#include "core/host_text.h"
#include "core/result.h"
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
  message += HostErrorWords(error);
  Warn(message);
}

}  // namespace quillmoor
