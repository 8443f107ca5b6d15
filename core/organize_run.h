#pragma once

#include <cstdint>
#include <vector>

#include "core/file_services.h"
#include "core/message_sink.h"
#include "core/move_list.h"
#include "core/root_list.h"
#include "core/run_observer.h"
#include "core/text.h"

namespace quillmoor {

/// What the user chose for one run, read from the window when GO is pressed.
struct RunChoices {
  Text drive;      // as the drive list names it, "c: [root]"
  Text directory;  // the directory path, "C:\PICS" ("C:\" at a root)
  Text minimum;    // as typed; its value is LeadingValue of it
  bool upper_case = true;
  bool just_testing = false;
  // Sub-directories already in the chosen directory whose roots qualify
  // whatever their count, so that a watch's new pictures follow the folder
  // an earlier run made; empty for GO, where only the count decides.
  std::vector<Text> joining_folders = {};
};

/// Organizes one directory in two passes: tallies the root of every numbered
/// file name in `roots`, then creates a sub-directory for every root with at
/// least the minimum number of files and moves its member files into it (in
/// testing mode only lists them). Returns the move list, one line per member
/// file: "Beach01.jpg--> C:\PICS\Beach" and a carriage return and line feed;
/// a file that did not reach its sub-directory in a real run carries
/// " (not moved: REASON)" before its line end. A step that fails is skipped,
/// except where the drive cannot be reached: there the run stops early, and
/// the files after that step are in no line.
[[nodiscard]] Text OrganizeRun(FileServices& files, RootList& roots, const RunChoices& choices,
                               const MessageSink& say);

/// The lines of the move list together with the run's counts.
struct RunOutcome {
  MoveList lines;
  RunCounts counts;
};

/// Whether a run keeps its lines for its outcome, or only tells each to its
/// observer: a caller that writes each line as it comes has no use for a
/// second copy of them all.
enum class LinesKept : std::uint8_t { Kept, OnlyTold };

/// The same run, telling `observer` its plan, each move and each line as it
/// goes; the files it touches and the move list are those of the run above.
/// With LinesKept::OnlyTold the outcome's lines stay empty.
[[nodiscard]] RunOutcome OrganizeRun(FileServices& files, RootList& roots,
                                     const RunChoices& choices, const MessageSink& say,
                                     RunObserver& observer, LinesKept kept = LinesKept::Kept);

}  // namespace quillmoor
