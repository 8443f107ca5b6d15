#include "core/result.h"

#include <system_error>

namespace quillmoor {

std::string HostErrorWords(int error) {
  // The generic category's words are strerror's, without its shared buffer.
  return std::generic_category().message(error);
}

}  // namespace quillmoor
