#pragma once

#include "cli/command_line.h"

namespace quillmoor {

/// Runs a command of the command line and gives its exit status. Creates no
/// window and needs no display.
[[nodiscard]] int RunCommandLine(const CommandLine& command);

}  // namespace quillmoor
