#pragma once

#include <optional>
#include <string>

#include "cli/command_line.h"

namespace quillmoor {

/// Runs a command of the command line and gives its exit status. Creates no
/// window and needs no display.
[[nodiscard]] int RunCommandLine(int argc, char* argv[], const CommandLine& command);

/// Opens the window, at `folder` when it can be opened, and runs it until it
/// is closed. Without a display it says so on standard error and gives 2.
[[nodiscard]] int RunWindow(int argc, char* argv[], const std::optional<std::string>& folder);

}  // namespace quillmoor
