#pragma once

#include <functional>

namespace quillmoor {

/// What a run has to tell the user while it works; each front end words it.
enum class RunMessage {
  NeitherIorR,  // IncOrReturnRootCount was given a mode that is neither "I" nor "R"
};

/// Shows a message to the user; the window supplies a modal box titled with
/// the program's title, tests record the messages.
using MessageSink = std::function<void(RunMessage message)>;

}  // namespace quillmoor
