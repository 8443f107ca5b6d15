#pragma once

// Where the build put the programs that the benchmarks run as processes of
// their own; empty when it built none (no window, or no FUSE library).

namespace quillmoor {

inline constexpr char kProgram[] = QUILLMOOR_PROGRAM;
inline constexpr char kSlowShareProgram[] = QUILLMOOR_SLOW_SHARE;

}  // namespace quillmoor
