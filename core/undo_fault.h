#pragma once

#include <iosfwd>

#include "core/text.h"

namespace quillmoor {

/// Why a GO cannot be undone, or why Undo does nothing.
enum class UndoReason {
  NoHostFolder,             // the GO's directory has no folder on the host
  StateFolderReadOnly,      // the records' folder may not be written
  StateFolderFull,          // the disk of the records' folder is full
  StateFolderNotDirectory,  // the records' folder is something else
  StateFolderForeign,       // the records' folder is another user's
  StateFolderOpen,          // others may change the records' folder or a record
  StateFolderUnwritable,    // any other fault; the host's words in `detail`
  MoveUnrecorded,           // a move the plan lacked could not be added to the record
  NothingToUndo,            // every GO recorded is undone
  DirectoryOnNoDrive,       // the GO's host folder, in `detail`, is on no drive
};

/// A reason with what the host said about it, kept as it was given: the
/// program's front ends word the reason themselves and show the detail
/// unchanged.
struct UndoFault {
  UndoReason reason = UndoReason::StateFolderUnwritable;
  Text detail = {};
  friend bool operator==(const UndoFault&, const UndoFault&) = default;
};

/// The reason's own name, "NothingToUndo" for NothingToUndo; "?" for a value
/// that names no reason. PrintTo gives it, with the detail, to a test that
/// fails.
[[nodiscard]] const char* UndoReasonName(UndoReason reason);
void PrintTo(const UndoFault& fault, std::ostream* out);

}  // namespace quillmoor
