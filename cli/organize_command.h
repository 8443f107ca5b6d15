#pragma once

#include <functional>
#include <string>

#include "cli/command_line.h"
#include "cli/move_list_output.h"
#include "core/directory_locks.h"
#include "core/drive_services.h"
#include "core/record_folder.h"

namespace quillmoor {

/// How a command ends, as its exit status.
enum ExitStatus : int {
  kExitDone = 0,         // every file moved, a testing run, or nothing to do
  kExitNotAllMoved = 1,  // at least one line is marked as not moved
  kExitUsage = 2,        // bad input, or a directory that cannot be organized
  kExitOutputLost = 3,   // the lines for standard output could not all be written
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
/// `files`, writing each line of the move list to `out` as it is made, then
/// gives the summary (with --json, written to `out` as its last object). A real run keeps its
/// record in `records`, as GO does, dated `time`.
/// `stop_requested` is asked between moves; once it answers true the run
/// ends there.
/// The run holds the directory in `locks` for its whole length; while
/// another run holds it, it waits up to the command's wait seconds, then
/// gives up with status 2.
[[nodiscard]] CommandResult RunOrganizeCommand(const OrganizeCommand& command, DriveServices& files,
                                               RecordFolder& records, DirectoryLocks& locks,
                                               const std::string& time,
                                               const std::function<bool()>& stop_requested,
                                               const Output& out);

/// Whether to go on waiting for another run: asked about every tenth of a
/// second, true for `seconds` from now unless a stop is asked for.
[[nodiscard]] std::function<bool()> WaitingFor(int seconds,
                                               const std::function<bool()>& stop_requested);

}  // namespace quillmoor
