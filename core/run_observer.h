#pragma once

#include <cstddef>

#include "core/file_services.h"
#include "core/move_list.h"
#include "core/run_plan.h"

namespace quillmoor {

/// Hears what a real run does, as it does it, so that a record of the run can
/// be written ahead of its moves, its progress shown and its move list seen
/// as it grows. A run in testing mode tells it only its lines.
class RunObserver {
 public:
  virtual ~RunObserver() = default;

  /// Once the first pass has tallied, before any directory is made or file
  /// moved.
  virtual void Planned(const RunPlan& plan) = 0;

  /// The run is about to make the plan's sub-directory at that position,
  /// and then made it.
  virtual void MakingDirectory(std::size_t sub_directory) = 0;
  virtual void MadeDirectory(std::size_t sub_directory) = 0;

  /// Just before a move the plan lacks (the directory changed meanwhile, or
  /// an earlier root failed to take the file). Such moves are numbered after
  /// the plan's, in the order they come.
  virtual void Unplanned(const PlannedMove& move) = 0;

  /// After each move, by its number, with how it ended.
  virtual void Moved(std::size_t move, FsStatus result) = 0;

  /// Each line of the move list, once made; in testing mode too.
  virtual void Listed(const MoveLine& /*line*/) {}
};

/// What a run came to: the files that reached their sub-directory (in testing
/// mode, that would), the sub-directories that received at least one of
/// them, the files that stayed, and the lines of the move list. A file that
/// belongs to several qualifying roots has a line under each that lists it,
/// so there can be more lines than files; each file counts once, as moved
/// when any of its lines took it.
struct RunCounts {
  int moved = 0;
  int folders = 0;
  int not_moved = 0;
  int lines = 0;
  // The drive could not be reached, and the run stopped at the step that
  // found it so: the files after it are in no line and were not touched.
  bool stopped_early = false;
  friend bool operator==(const RunCounts&, const RunCounts&) = default;
};

}  // namespace quillmoor
