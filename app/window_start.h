#pragma once

#include <optional>
#include <string>

namespace quillmoor {

/// Replaces this process by the window's own program, opened at `folder`
/// when one is given. The command line's program links no widgets, so a
/// long-running command (a watch) keeps only what it uses in memory.
/// Returns only when the window's program cannot be started, with the exit
/// status to end with, having said why on standard error.
[[nodiscard]] int StartWindowProgram(const char* program_name,
                                     const std::optional<std::string>& folder);

}  // namespace quillmoor
