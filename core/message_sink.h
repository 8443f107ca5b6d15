#pragma once

#include <functional>

#include "core/text.h"

namespace quillmoor {

/// Shows a message to the user; the window supplies a modal box titled with
/// the program's title, tests record the texts.
using MessageSink = std::function<void(const Text& message)>;

}  // namespace quillmoor
