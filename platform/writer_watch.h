#pragma once

#include <sys/stat.h>

#include "core/result.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// Watches a file that a move copies for another program writing it: the
/// copy would miss what it writes, and deleting the source would lose it.
/// A read lease on the source shows every open for writing as it happens;
/// where the file system or this user's rights give no lease, the source's
/// size and times show what was written before the last look.
class WriterWatch {
 public:
  /// Watches the source open read-only at `fd`, of which `info` is what
  /// fstat said when it was opened.
  WriterWatch(SystemCalls& calls, int fd, const struct stat& info)
      : calls_(calls), fd_(fd), info_(info) {}

  /// BeingWritten when some descriptor holds the source open for writing
  /// now. The lease, where one is had, lasts until the source is closed.
  [[nodiscard]] Result<> Start();

  /// BeingWritten once a program has opened the source for writing, or
  /// changed it, since Start.
  [[nodiscard]] Result<> NoWriterCame() const;

  /// The last look before the source is deleted: BeingWritten also when
  /// `name` in `dir_fd` is no longer the source as it was (another file, or
  /// another size, modification or change time). Fails with ENOENT when the
  /// name is gone.
  [[nodiscard]] Result<> SourceAsItWas(int dir_fd, const char* name) const;

 private:
  [[nodiscard]] bool AsItWas(const struct stat& now) const;

  SystemCalls& calls_;
  int fd_;
  struct stat info_;
  bool leased_ = false;
};

}  // namespace quillmoor
