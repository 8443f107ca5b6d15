#pragma once

#include <cstdint>
#include <span>

namespace quillmoor {

/// A run of characters with the same case offset: every `stride`-th
/// character from `first` to `last` maps to itself plus `delta`.
struct CaseRange {
  char32_t first;
  char32_t last;
  char32_t stride;  // 1, or 2 where capitals and small letters alternate
  std::int32_t delta;
};

/// Sorted by `first`, not overlapping; characters outside every run have no
/// one-character mapping and map to themselves.
[[nodiscard]] std::span<const CaseRange> UpperCaseRanges();
[[nodiscard]] std::span<const CaseRange> LowerCaseRanges();

}  // namespace quillmoor
