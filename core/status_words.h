#pragma once

#include "core/file_services.h"
#include "core/text.h"
#include "core/undo_fault.h"

namespace quillmoor {

/// Plain words for a step on a file that did not happen, shown in the move
/// list: "no permission", "the disk is full".
[[nodiscard]] Text StatusInWords(FsStatus status);

/// Plain words for why Undo left a file where it was: "its old name is
/// taken"; StatusInWords where Undo has nothing more to say.
[[nodiscard]] Text NotPutBackInWords(FsStatus status);

/// Plain words for why a GO cannot be undone, or why Undo does nothing:
/// "the state folder is read-only", "its directory /media/card is on no
/// drive".
[[nodiscard]] Text UndoFaultInWords(const UndoFault& fault);

}  // namespace quillmoor
