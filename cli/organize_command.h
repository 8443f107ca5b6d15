#pragma once

#include <functional>
#include <string>

#include "cli/command_line.h"
#include "core/drive_services.h"
#include "core/record_folder.h"

namespace quillmoor {

/// How a command ends, as its exit status.
enum ExitStatus : int {
  kExitDone = 0,         // every file moved, a testing run, or nothing to do
  kExitNotAllMoved = 1,  // at least one line is marked as not moved
  kExitUsage = 2,        // bad input, or a directory that cannot be organized
  kExitInterrupted = 130,
};

/// What a command gives back: its exit status, what goes to standard output
/// and the lines for standard error.
struct CommandResult {
  int status = kExitDone;
  std::string out;
  std::string err;
};

/// Organizes the directory of `command` as GO in the window does, over
/// `files`, and gives the move list with a summary. A real run keeps its
/// record in `records`, as GO does, dated `time`.
/// `stop_requested` is asked between moves; once it answers true the run
/// ends there.
[[nodiscard]] CommandResult RunOrganizeCommand(const OrganizeCommand& command, DriveServices& files,
                                               RecordFolder& records, const std::string& time,
                                               const std::function<bool()>& stop_requested);

}  // namespace quillmoor
