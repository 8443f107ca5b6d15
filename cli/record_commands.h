#pragma once

#include "cli/organize_command.h"
#include "core/drive_services.h"
#include "core/record_folder.h"
#include "core/undo_go.h"

namespace quillmoor {

/// `--undo`: puts back the files of the newest GO not yet undone, from the
/// window or the command line, or the files an earlier Undo left behind, and
/// writes each undo line to `out` as it is made, then gives the summary
/// (with --json, written to `out` as its last object); status 2 when there is nothing to
/// undo. The Undo holds the GO's directory in `locks` while it works; while
/// another run holds it, it waits up to the command's wait seconds, then
/// gives up with status 2. `stop_requested` is asked while it waits and
/// before each file; once it answers true the Undo ends there, and the next
/// one puts back the rest.
[[nodiscard]] CommandResult RunUndoCommand(const UndoCommand& command, DriveServices& files,
                                           RecordFolder& records, DirectoryLocks& locks,
                                           const std::function<bool()>& stop_requested,
                                           const Output& out);

/// `--history`: one line per kept record, newest first: its time, its
/// directory, the files it moved and whether it was undone.
///   "2026-12-22T07:58:31Z  C:\PICS  25 files moved  not undone"
///   "2026-12-22T07:58:31Z  C:\PICS  25 files moved  partly undone, 2 stayed"
[[nodiscard]] CommandResult RunHistoryCommand(const HistoryCommand& command, DriveServices& files,
                                              RecordFolder& records);

}  // namespace quillmoor
