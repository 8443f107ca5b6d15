#pragma once

#include <string>

#include "core/text.h"

namespace quillmoor {

/// The move list as host bytes with a line feed alone ending each line, as a
/// shell's tools expect.
[[nodiscard]] std::string HostLines(const Text& move_list);

}  // namespace quillmoor
