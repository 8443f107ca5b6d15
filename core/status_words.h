#pragma once

#include "core/file_services.h"
#include "core/text.h"

namespace quillmoor {

/// Plain words for a step on a file that did not happen, shown in the move
/// list: "no permission", "the disk is full".
[[nodiscard]] Text StatusInWords(FsStatus status);

}  // namespace quillmoor
