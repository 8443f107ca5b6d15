#pragma once

#include <string>

#include "core/run_observer.h"
#include "core/text.h"

namespace quillmoor {

/// The one-line summary, without its line end:
///   "25 moved into 6 folders, 1 not moved"   "testing: 25 would move into 6 folders"
[[nodiscard]] std::string Summary(const RunCounts& counts, bool just_testing);

/// What a summary ends with when the run or the Undo stopped at a drive that
/// cannot be reached.
extern const char* const kStoppedEarly;

/// The move list as host bytes with a line feed alone ending each line, as a
/// shell's tools expect.
[[nodiscard]] std::string HostLines(const Text& move_list);

}  // namespace quillmoor
