#pragma once

#include "core/file_services.h"

namespace quillmoor {

/// The file-service answer for a failed host call's errno: a missing entry is
/// NotFound, an existing one AlreadyExists, a refusal (read-only file system
/// included) NoPermission, no room (quota included) DiskFull, anything else
/// Failed.
[[nodiscard]] FsStatus StatusFromErrno(int error);

}  // namespace quillmoor
