#pragma once

#include <string>

#include "core/result.h"
#include "platform/directory_cache.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// Run as root in another's directory, gives the directory `name` that the
/// process has just made in the open directory `parent_fd`, whose owner is
/// `parent`, the parent's owner and group, and the parent's mode (its
/// permissions and set-group-ID bit), so that the owner keeps full use of
/// what a run made among their files. Does nothing, and asks nothing of the
/// host, when the process is not root or the parent is root's own; nor when
/// `name` is no longer a directory of the process's making.
[[nodiscard]] Result<> GiveParentsOwner(SystemCalls& calls, int parent_fd, const std::string& name,
                                        const DirectoryCache::Owner& parent);

}  // namespace quillmoor
