#pragma once

#include <string>

#include "core/message_sink.h"
#include "core/run_observer.h"
#include "core/text.h"
#include "core/undo_fault.h"

namespace quillmoor {

// What the run and Undo hand over (faults, messages, counts), in the command
// line's words: English, as host bytes.

/// Why a GO cannot be undone, or why Undo does nothing: "the state folder is
/// read-only", "its directory /media/card is on no drive".
[[nodiscard]] std::string UndoFaultInWords(const UndoFault& fault);

/// A message of the run: "IncOrReturnRootCount called with neither I nor R!".
[[nodiscard]] std::string RunMessageInWords(RunMessage message);

/// The one-line summary of a run, without its line end:
///   "25 moved into 6 folders, 1 not moved"   "testing: 25 would move into 6 folders"
///   "3 moved into 1 folder, stopped early: the drive cannot be reached"
///   "testing: 3 files would move into 1 folder (6 lines)"
[[nodiscard]] std::string GoSummary(const RunCounts& counts, bool just_testing);

/// The one-line summary of an Undo, without its line end:
///   "25 put back into C:\PICS, 1 not put back"
[[nodiscard]] std::string UndoSummary(int put_back, int not_put_back, bool stopped_early,
                                      const Text& directory);

}  // namespace quillmoor
