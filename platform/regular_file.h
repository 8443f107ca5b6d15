#pragma once

#include <sys/stat.h>

#include "platform/file_descriptor.h"
#include "platform/result.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// A regular file open for reading, and what fstat said of it.
struct RegularFile {
  FileDescriptor file;
  struct stat info {};
};

/// Opens `name` in `dir_fd` for reading only when it is a regular file: not
/// through a symbolic link, never waiting (a FIFO would block the open
/// until a writer came), and checked by fstat on what was opened. A name that
/// is anything else is not even opened, since opening a device can act on
/// it; it fails with NotFound.
[[nodiscard]] Result<RegularFile> OpenRegularFile(SystemCalls& calls, int dir_fd, const char* name);

}  // namespace quillmoor
