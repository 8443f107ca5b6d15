#pragma once

#include <cstddef>
#include <vector>

#include "core/text.h"

namespace quillmoor {

/// One file a real run takes into a sub-directory of the chosen directory:
/// `name` as the listing gave it, `new_name` as it is written there.
struct PlannedMove {
  std::size_t sub_directory = 0;  // position in RunPlan::sub_directories
  Text name;
  Text new_name;
  friend bool operator==(const PlannedMove&, const PlannedMove&) = default;
};

/// What a real run is about to do, known once its first pass has tallied:
/// the sub-directory of every root that reaches the minimum, in the order the
/// run makes them, and the moves into them in the order the run makes them.
struct RunPlan {
  Text directory;  // the chosen directory, as the run was given it
  std::vector<Text> sub_directories;
  std::vector<PlannedMove> moves;
  friend bool operator==(const RunPlan&, const RunPlan&) = default;
};

/// The moves a run makes of the `listed` names of a directory (in the listing
/// order) into the `sub_directories` of the qualifying roots, worked out from
/// the names alone: each root takes the listed names that match the root and
/// "*.*" and belong to it once written through CapitalizeName, except a name
/// that an earlier root took already.
[[nodiscard]] RunPlan PlanMoves(const Text& directory, const std::vector<Text>& listed,
                                std::vector<Text> sub_directories, bool upper_case);

}  // namespace quillmoor
