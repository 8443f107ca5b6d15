#pragma once

#include "core/packed_texts.h"

namespace quillmoor {

/// Looks each of `names` up in the directory `dir_fd`, on a few threads
/// besides the caller's, and returns once every one is looked up. What a
/// look-up finds is not used: it leaves the answer in the host's cache of
/// names, so that the renames into the directory that follow, which the host
/// makes one at a time, find there that their names are free instead of each
/// searching the directory on disk. Done only on a file system that answers
/// a name missing from a big directory so, from its disk: elsewhere a
/// look-up would cost what it saves, or a round trip to a share.
void LookUpNamesAhead(int dir_fd, const PackedTexts& names);

}  // namespace quillmoor
