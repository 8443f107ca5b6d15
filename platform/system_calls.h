#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace quillmoor {

/// Every call the drive-lettered layer makes to the host, behind one object so
/// a test can put a failing one in its place (the n-th write failing with
/// ENOSPC, a directory that refuses to open). The calls keep the POSIX form:
/// -1 and errno on failure. This class makes the real calls.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  virtual int OpenAt(int dir_fd, const char* name, int flags, mode_t mode);
  virtual int Close(int fd);
  virtual int Fstat(int fd, struct stat* info);
  virtual int FstatAt(int dir_fd, const char* name, struct stat* info, int flags);
  virtual int MkdirAt(int dir_fd, const char* name, mode_t mode);
  /// renameat2; -1 with EINVAL or ENOSYS where the file system or the kernel
  /// lacks the flags.
  virtual int RenameAt2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags);
  virtual int RenameAt(int from_dir, const char* from, int to_dir, const char* to);
  virtual int LinkAt(int from_dir, const char* from, int to_dir, const char* to);
  virtual int UnlinkAt(int dir_fd, const char* name, int flags);
  virtual ssize_t Read(int fd, void* buffer, size_t size);
  virtual ssize_t Write(int fd, const void* buffer, size_t size);
  virtual int Fsync(int fd);
  virtual int Futimens(int fd, const struct timespec times[2]);
  virtual int Fchmod(int fd, mode_t mode);

  /// Calls `visit` with the name and d_type of every entry of the open
  /// directory, "." and ".." left out. 0, or -1 and errno.
  virtual int ReadDirectory(int dir_fd,
                            const std::function<void(const char* name, unsigned char type)>& visit);

  /// The process's working directory and the target of a symbolic link, as
  /// host paths.
  virtual std::optional<std::string> WorkingDirectory();
  virtual std::optional<std::string> ReadLink(const char* path);

  /// Whether a process of that id is running (one of another user counts).
  virtual bool ProcessExists(pid_t pid);
};

/// Writes the whole buffer, however the kernel splits the writing; false and
/// errno at the first write that fails.
[[nodiscard]] bool WriteAll(SystemCalls& calls, int fd, const char* data, size_t size);

/// The one real instance, for a layer that is not under test.
[[nodiscard]] SystemCalls& HostSystemCalls();

}  // namespace quillmoor
