#pragma once

#include <string>

#include "core/text.h"

namespace quillmoor {

/// What a move list says, counted: lines whose file moved (or, in testing
/// mode, would move), lines marked " (not moved: ...)", and the distinct
/// sub-directories that the moved files went to.
struct MoveCounts {
  long moved = 0;
  long not_moved = 0;
  long folders = 0;
};
[[nodiscard]] MoveCounts CountMoves(const Text& move_list);

/// The one-line summary, without its line end:
///   "25 moved into 6 folders, 1 not moved"   "testing: 25 would move into 6 folders"
[[nodiscard]] std::string Summary(const MoveCounts& counts, bool just_testing);

/// The move list as host bytes with a line feed alone ending each line, as a
/// shell's tools expect.
[[nodiscard]] std::string HostLines(const Text& move_list);

}  // namespace quillmoor
