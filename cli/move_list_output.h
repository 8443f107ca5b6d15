#pragma once

#include <string>
#include <string_view>

#include "core/move_list.h"

namespace quillmoor {

/// A line of the move list as host bytes, ended by a line feed alone as a
/// shell's tools expect.
[[nodiscard]] std::string HostLine(const MoveLine& line);

/// Every line of the list so.
[[nodiscard]] std::string HostLines(const MoveList& lines);

/// Lines of standard output as a terminal shows them: each control character
/// but the line feed that ends a line, and each invalid byte, as \xHH, so
/// that no name in them acts on the terminal. A pipe or a file gets the
/// lines as they are.
[[nodiscard]] std::string TerminalLines(std::string_view lines);

}  // namespace quillmoor
