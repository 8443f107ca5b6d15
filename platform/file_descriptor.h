#pragma once

#include "core/result.h"

namespace quillmoor {

class SystemCalls;

/// An open file descriptor, closed once, through the calls that opened it,
/// when its owner goes. Move-only: one owner, one close.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  FileDescriptor(SystemCalls& calls, int fd) : calls_(&calls), fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  /// The descriptor, for the calls that take one; -1 when none is held.
  [[nodiscard]] int Get() const { return fd_; }

  /// Closes now, for a caller that must hear how the closing went: a failed
  /// close can be the first news of a failed write.
  Result<> Close();

  /// Gives the descriptor up unclosed, to an owner that closes it itself.
  [[nodiscard]] int Release();

 private:
  SystemCalls* calls_ = nullptr;
  int fd_ = -1;
};

}  // namespace quillmoor
