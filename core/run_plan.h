#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/packed_texts.h"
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

/// Moves in their order, packed: a run plans one for each of 100,000 files,
/// and a record read back holds as many.
class PlannedMoves {
 public:
  PlannedMoves() = default;
  PlannedMoves(std::initializer_list<PlannedMove> moves);

  void Add(std::size_t sub_directory, std::u32string_view name, std::u32string_view new_name);
  /// The same for the name at `place` of `names`, taken packed as it is.
  void Add(std::size_t sub_directory, const PackedTexts& names, std::size_t place,
           std::u32string_view new_name);
  [[nodiscard]] std::size_t size() const { return sub_directories_.size(); }
  [[nodiscard]] bool empty() const { return sub_directories_.empty(); }
  /// The move at that place, unpacked.
  [[nodiscard]] PlannedMove operator[](std::size_t place) const;
  /// The same into `move`, whose storage is reused.
  void CopyTo(std::size_t place, PlannedMove& move) const;
  /// The sub-directory of the move at that place, without its names.
  [[nodiscard]] std::size_t SubDirectoryOf(std::size_t place) const {
    return sub_directories_[place];
  }
  /// Whether the move at that place is the one of `name` into the
  /// sub-directory `sub_directory` as `new_name`.
  [[nodiscard]] bool Holds(std::size_t place, std::size_t sub_directory, std::u32string_view name,
                           std::u32string_view new_name) const {
    return sub_directories_[place] == sub_directory && names_.Holds(place, name) &&
           new_names_.Holds(place, new_name);
  }
  /// The names of the moves, and their new names, by place.
  [[nodiscard]] const PackedTexts& Names() const { return names_; }
  [[nodiscard]] const PackedTexts& NewNames() const { return new_names_; }
  friend bool operator==(const PlannedMoves&, const PlannedMoves&) = default;

 private:
  std::vector<std::uint32_t> sub_directories_;
  PackedTexts names_;
  PackedTexts new_names_;
};

/// What a real run is about to do, known once its first pass has tallied:
/// the sub-directory of every root that reaches the minimum, in the order the
/// run makes them, and the moves into them in the order the run makes them.
struct RunPlan {
  Text directory;  // the chosen directory, as the run was given it
  std::vector<Text> sub_directories;
  PlannedMoves moves;
  friend bool operator==(const RunPlan&, const RunPlan&) = default;
};

/// The moves a run makes of the `listed` names of a directory (in the listing
/// order) into the `sub_directories` of the qualifying roots, worked out from
/// the names alone: each root takes the listed names that match the root and
/// "*.*" and belong to it once written through CapitalizeName, except a name
/// that an earlier root took already.
[[nodiscard]] RunPlan PlanMoves(const Text& directory, const PackedTexts& listed,
                                std::vector<Text> sub_directories, bool upper_case);

}  // namespace quillmoor
