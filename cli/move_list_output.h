#pragma once

#include <string>
#include <string_view>

#include "core/text.h"

namespace quillmoor {

/// The move list as host bytes with a line feed alone ending each line, as a
/// shell's tools expect.
[[nodiscard]] std::string HostLines(const Text& move_list);

/// Lines of standard output as a terminal shows them: each control character
/// but the line feed that ends a line, and each invalid byte, as \xHH, so
/// that no name in them acts on the terminal. A pipe or a file gets the
/// lines as they are.
[[nodiscard]] std::string TerminalLines(std::string_view lines);

}  // namespace quillmoor
