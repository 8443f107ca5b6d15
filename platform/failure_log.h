#pragma once

#include <string_view>

#include "core/text.h"

namespace quillmoor {

/// Tells the layer's warnings (Warn) of a file-service call that a host call
/// made fail: the call, the paths it was given and the host's own words for
/// the error, for whoever reads the program's log. The user's move list keeps
/// its plain words.
///   ("Move", "C:\a.jpg", "D:\A.jpg", EIO) => "Move C:\a.jpg to D:\A.jpg: Input/output error"
void LogHostFailure(std::string_view call, const Text& path, const Text& target, int error);

}  // namespace quillmoor
