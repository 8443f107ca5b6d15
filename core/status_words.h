#pragma once

#include "core/file_services.h"
#include "core/text.h"

namespace quillmoor {

// The move lists that the run and Undo write say in these words why a file
// stayed where it was; the command line shows the lists as they are written,
// and the window puts its own words in their place.

/// Plain words for a step on a file that did not happen, shown in the move
/// list: "no permission", "the disk is full".
[[nodiscard]] Text StatusInWords(FsStatus status);

/// Plain words for why Undo left a file where it was: "its old name is
/// taken"; StatusInWords where Undo has nothing more to say.
[[nodiscard]] Text NotPutBackInWords(FsStatus status);

}  // namespace quillmoor
