#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/file_services.h"
#include "core/go_record.h"
#include "core/move_list.h"
#include "core/organize_run.h"
#include "core/record_folder.h"
#include "core/result.h"
#include "core/undo_fault.h"

namespace quillmoor {

/// What a run of the command line works with besides the user's choices.
struct DirectoryRun {
  RecordFolder& records;
  Result<std::string> host_folder;  // of the chosen directory, for its record
  std::string time;                 // the record's date
  RecordKind kind = RecordKind::Go;
  std::function<bool()> stop_requested;               // asked between moves
  MoveLineSink listed;                                // each line as it is made
  std::function<void(const std::string& words)> say;  // a message of the run
};

/// How the run ended.
struct DirectoryRunEnd {
  RunCounts counts;
  bool stopped = false;                  // a stop cut it short
  bool left_arriving = false;            // a file still being written stayed for later
  std::optional<UndoFault> cannot_undo;  // a real run whose record failed
};

/// Organizes the chosen directory once, as GO does: the run stops between two
/// moves once a stop is asked for, keeps its record as it goes (a watch's
/// run that changed nothing keeps none), and tells each line as it is made.
[[nodiscard]] DirectoryRunEnd RunDirectoryOnce(FileServices& files, const RunChoices& choices,
                                               const DirectoryRun& run);

}  // namespace quillmoor
