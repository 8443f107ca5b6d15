#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/file_descriptor.h"

namespace quillmoor {

/// Every call the drive-lettered layer makes to the host, behind one object so
/// a test can put a failing one in its place (the n-th write failing with
/// ENOSPC, a directory that refuses to open). Each call gives its result and,
/// when it fails, its errno together; nothing is left in errno for the caller
/// to save. This class makes the real calls.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  /// The descriptor is closed through these calls when its owner goes.
  virtual Result<FileDescriptor> OpenAt(int dir_fd, const char* name, int flags, mode_t mode);
  virtual Result<> Close(int fd);
  virtual Result<struct stat> Fstat(int fd);
  virtual Result<struct stat> FstatAt(int dir_fd, const char* name, int flags);
  virtual Result<> MkdirAt(int dir_fd, const char* name, mode_t mode);
  /// renameat2; fails with EINVAL or ENOSYS where the file system or the
  /// kernel lacks the flags.
  virtual Result<> RenameAt2(int from_dir, const char* from, int to_dir, const char* to,
                             unsigned flags);
  virtual Result<> RenameAt(int from_dir, const char* from, int to_dir, const char* to);
  virtual Result<> LinkAt(int from_dir, const char* from, int to_dir, const char* to);
  virtual Result<> UnlinkAt(int dir_fd, const char* name, int flags);
  /// One read or write as the kernel does it: it may move fewer bytes than
  /// asked, and may fail with EINTR. ReadFully and WriteAll loop over them.
  virtual Result<size_t> Read(int fd, void* buffer, size_t size);
  virtual Result<size_t> Write(int fd, const void* buffer, size_t size);
  virtual Result<> Fsync(int fd);
  virtual Result<> Futimens(int fd, const struct timespec times[2]);
  virtual Result<> Fchmod(int fd, mode_t mode);
  virtual Result<> Fchown(int fd, uid_t owner, gid_t group);
  /// The names of the file's extended attributes, each ended by a NUL byte;
  /// a value; setting one, made or replaced.
  virtual Result<std::string> ListAttributes(int fd);
  virtual Result<std::string> GetAttribute(int fd, const char* name);
  virtual Result<> SetAttribute(int fd, const char* name, std::string_view value);
  /// flock: the layer's scratch files are locked by their writer for as long
  /// as it is at work.
  virtual Result<> Flock(int fd, int operation);
  /// A read lease on the file open read-only at `fd`: had only while no
  /// descriptor holds the file open for writing (EAGAIN otherwise), and
  /// broken when one opens it for writing or truncates it, which waits until
  /// the lease is given up or the descriptor closed. Its break sends this
  /// process no signal; LeaseUnbroken tells of it.
  virtual Result<> TakeReadLease(int fd);
  virtual Result<bool> LeaseUnbroken(int fd);

  /// Calls `visit` with the name and d_type of every entry of the open
  /// directory, "." and ".." left out.
  virtual Result<> ReadDirectory(
      int dir_fd, const std::function<void(const char* name, unsigned char type)>& visit);

  /// The process's working directory and the target of a symbolic link, as
  /// host paths.
  virtual std::optional<std::string> WorkingDirectory();
  virtual Result<std::string> ReadLink(const char* path);
  /// The path with every symbolic link, ".", ".." and extra "/" resolved
  /// (realpath); a relative path is taken from the working directory.
  virtual Result<std::string> RealPath(const char* path);
};

/// Reads until `size` bytes are in or the file ends, however the kernel splits
/// the reading and whatever signal interrupts it; the number of bytes read,
/// fewer than `size` only at the end of the file.
[[nodiscard]] Result<size_t> ReadFully(SystemCalls& calls, int fd, char* data, size_t size);

/// Writes the whole of `data`, however the kernel splits the writing and
/// whatever signal interrupts it; fails at the first write that fails.
[[nodiscard]] Result<> WriteAll(SystemCalls& calls, int fd, std::string_view data);

/// The one real instance, for a layer that is not under test.
[[nodiscard]] SystemCalls& HostSystemCalls();

}  // namespace quillmoor
