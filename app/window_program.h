#pragma once

#include <optional>
#include <string>

namespace quillmoor {

/// Opens the window, at `folder` when it can be opened, and runs it until it
/// is closed. Without a display it says so on standard error and gives 2.
[[nodiscard]] int RunWindow(int argc, char* argv[], const std::optional<std::string>& folder);

}  // namespace quillmoor
