#pragma once

#include "cli/organize_command.h"
#include "core/drive_services.h"
#include "core/record_folder.h"

namespace quillmoor {

/// `--undo`: puts back the files of the newest GO not yet undone, from the
/// window or the command line, and gives the undo lines with a summary;
/// status 2 when there is nothing to undo.
[[nodiscard]] CommandResult RunUndoCommand(DriveServices& files, RecordFolder& records);

/// `--history`: one line per kept record, newest first: its time, its
/// directory, the files it moved and whether it was undone.
///   "2026-12-22T07:58:31Z  C:\PICS  25 files moved  not undone"
[[nodiscard]] CommandResult RunHistoryCommand(DriveServices& files, RecordFolder& records);

}  // namespace quillmoor
