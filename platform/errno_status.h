#pragma once

#include "core/file_services.h"
#include "core/result.h"

namespace quillmoor {

/// The file-service answer for a failed host call's errno: a missing entry is
/// NotFound, an existing one AlreadyExists, a refusal (read-only file system
/// included) NoPermission, no room (quota included) DiskFull, anything else
/// Failed.
[[nodiscard]] FsStatus StatusFromErrno(int error);

/// The failure of a host call that set `error`, with the status it means.
[[nodiscard]] inline Failure HostFailure(int error) { return {StatusFromErrno(error), error}; }

}  // namespace quillmoor
