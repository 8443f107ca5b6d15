#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>

#include "core/result.h"
#include "platform/file_descriptor.h"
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

/// The bytes of the regular file at `path`, opened as OpenRegularFile opens
/// a name, when it holds at most `largest` bytes and they are all read before
/// `deadline` and before `stop` is asked. Fails as the opening or the reading
/// did, or with Failed and EFBIG for a larger file, ETIMEDOUT when the time
/// is up, ECANCELED when stopped.
[[nodiscard]] Result<std::string> ReadSmallRegularFile(
    SystemCalls& calls, const std::string& path, std::size_t largest,
    std::chrono::steady_clock::time_point deadline, const std::stop_token& stop);

}  // namespace quillmoor
