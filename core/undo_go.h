#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/drive_services.h"
#include "core/go_record.h"
#include "core/move_list.h"
#include "core/record_folder.h"
#include "core/undo_fault.h"

namespace quillmoor {

/// Tells of a record that is skipped: its name and why, in plain words.
using RecordWarning = std::function<void(const Text& warning)>;

/// One record of the folder, read and checked.
struct StoredGo {
  std::string name;
  GoRecord record;
};

/// Every readable record, newest first. A bad one (not the user's own, cut
/// off, corrupt, of an unknown version, naming anything but plain names) is
/// skipped with a warning and never followed.
[[nodiscard]] std::vector<StoredGo> ReadGoRecords(RecordFolder& folder, const RecordWarning& warn);

/// The newest GO not yet undone, whichever directory it was in; one that an
/// Undo left partly done is not undone yet.
[[nodiscard]] std::optional<StoredGo> LastGoToUndo(RecordFolder& folder, const RecordWarning& warn);

/// Files put back so far out of those to put back.
using UndoProgress = std::function<void(int done, int total)>;

/// Asked before each file; once it answers true, Undo stops there.
using UndoStop = std::function<bool()>;

/// What an Undo did: the directory it worked in, in display form; one line
/// per file, "beach01.jpg<-- C:\PICS\Beach\Beach01.jpg" as text, put back or
/// not with the reason; and the counts:
/// `stayed` of the files not put back are left to the next Undo, the others
/// are gone for good. `stopped` when a stop cut it short. `failure` says why
/// nothing was done.
struct UndoOutcome {
  Text directory;
  MoveList lines;
  int put_back = 0;
  int not_put_back = 0;
  int stayed = 0;
  bool stopped = false;
  // The drive could not be reached: the Undo stopped at that file, left the
  // GO to undo as it was, and the next Undo finishes the work.
  bool stopped_early = false;
  std::optional<UndoFault> failure;
};

/// Puts back the files of the GO that `go` records, or those an earlier
/// Undo left behind: each from the sub-directory and name the GO gave it to
/// exactly its old name in the chosen directory, which never replaces. A
/// file that is not where the GO put it is looked for under its old name:
/// found there (never moved, or put back by an Undo cut short), it needs
/// nothing; found nowhere while the chosen directory is there, it is gone
/// for good and reported. A file that could not go back (its old name
/// taken, the disk full, the directory away) is reported and stays for the
/// next Undo, as do the files a stop left untried. Then every sub-directory
/// the GO made goes when it is empty, and the record is marked undone, or
/// partly undone with the files that stayed. Killed midway, or stopped where
/// the drive cannot be reached, the record stays as it was and the next Undo
/// finishes the work. `listed` hears each line once made.
[[nodiscard]] UndoOutcome UndoGo(DriveServices& files, RecordFolder& folder, const StoredGo& go,
                                 const UndoProgress& progress, const UndoStop& stop,
                                 const MoveLineSink& listed = nullptr);

/// UndoGo of LastGoToUndo, or a failure when there is none.
[[nodiscard]] UndoOutcome UndoLastGo(DriveServices& files, RecordFolder& folder,
                                     const RecordWarning& warn, const UndoProgress& progress,
                                     const UndoStop& stop, const MoveLineSink& listed = nullptr);

}  // namespace quillmoor
