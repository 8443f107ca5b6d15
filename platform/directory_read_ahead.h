#pragma once

#include <dirent.h>

#include <functional>

#include "core/result.h"

namespace quillmoor {

/// Calls `visit` with every entry that getdents64 gives for the open
/// directory `dir_fd`, from its present position to its end, in the order
/// the kernel gives them. A directory too large for one call is read ahead
/// on a thread of its own while the entries read so far are visited, so
/// that the work on a large directory's names is done while the kernel
/// reads the rest of them; `visit` is always called on the caller's thread.
/// Fails with the errno of the call that failed, once the entries before
/// it have been visited.
[[nodiscard]] Result<> ReadDirectoryAhead(int dir_fd,
                                          const std::function<void(const dirent64& entry)>& visit);

}  // namespace quillmoor
