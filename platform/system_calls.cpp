#include "platform/system_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/directory_read_ahead.h"
#include "platform/errno_status.h"

namespace quillmoor {

namespace {

// The result of a call that returns 0, or -1 and errno.
Result<> Checked(int returned) {
  if (returned != 0) {
    return HostFailure(errno);
  }
  return {};
}

Result<size_t> Counted(ssize_t returned) {
  if (returned < 0) {
    return HostFailure(errno);
  }
  return static_cast<size_t>(returned);
}

// Bytes of a size the host tells first, read by `read(into, size)`, which
// answers as flistxattr does: asked with no room, the size. The size can
// grow between asking and reading: then it is asked again.
template <typename Read>
Result<std::string> ReadSized(const Read& read) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return HostFailure(errno);
    std::string bytes(static_cast<size_t>(size), '\0');
    const ssize_t got = read(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<size_t>(got));
      return bytes;
    }
    if (errno != ERANGE) return HostFailure(errno);
  }
}

}  // namespace

Result<FileDescriptor> SystemCalls::OpenAt(int dir_fd, const char* name, int flags, mode_t mode) {
  const int fd = ::openat(dir_fd, name, flags, mode);
  if (fd < 0) {
    return HostFailure(errno);
  }
  return FileDescriptor(*this, fd);
}

Result<> SystemCalls::Close(int fd) { return Checked(::close(fd)); }

Result<struct stat> SystemCalls::Fstat(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    return HostFailure(errno);
  }
  return info;
}

Result<struct stat> SystemCalls::FstatAt(int dir_fd, const char* name, int flags) {
  struct stat info {};
  if (::fstatat(dir_fd, name, &info, flags) != 0) {
    return HostFailure(errno);
  }
  return info;
}

Result<> SystemCalls::MkdirAt(int dir_fd, const char* name, mode_t mode) {
  return Checked(::mkdirat(dir_fd, name, mode));
}

Result<> SystemCalls::RenameAt2(int from_dir, const char* from, int to_dir, const char* to,
                                unsigned flags) {
  return Checked(::renameat2(from_dir, from, to_dir, to, flags));
}

Result<> SystemCalls::RenameAt(int from_dir, const char* from, int to_dir, const char* to) {
  return Checked(::renameat(from_dir, from, to_dir, to));
}

Result<> SystemCalls::LinkAt(int from_dir, const char* from, int to_dir, const char* to) {
  return Checked(::linkat(from_dir, from, to_dir, to, 0));
}

Result<> SystemCalls::UnlinkAt(int dir_fd, const char* name, int flags) {
  return Checked(::unlinkat(dir_fd, name, flags));
}

Result<size_t> SystemCalls::Read(int fd, void* buffer, size_t size) {
  return Counted(::read(fd, buffer, size));
}

Result<size_t> SystemCalls::Write(int fd, const void* buffer, size_t size) {
  return Counted(::write(fd, buffer, size));
}

Result<> SystemCalls::Fsync(int fd) { return Checked(::fsync(fd)); }

Result<> SystemCalls::Futimens(int fd, const struct timespec times[2]) {
  return Checked(::futimens(fd, times));
}

Result<> SystemCalls::Fchmod(int fd, mode_t mode) { return Checked(::fchmod(fd, mode)); }

Result<> SystemCalls::Fchown(int fd, uid_t owner, gid_t group) {
  return Checked(::fchown(fd, owner, group));
}

Result<std::string> SystemCalls::ListAttributes(int fd) {
  return ReadSized([fd](char* into, size_t size) { return ::flistxattr(fd, into, size); });
}

Result<std::string> SystemCalls::GetAttribute(int fd, const char* name) {
  return ReadSized(
      [fd, name](char* into, size_t size) { return ::fgetxattr(fd, name, into, size); });
}

Result<> SystemCalls::SetAttribute(int fd, const char* name, std::string_view value) {
  return Checked(::fsetxattr(fd, name, value.data(), value.size(), 0));
}

Result<> SystemCalls::Flock(int fd, int operation) { return Checked(::flock(fd, operation)); }

Result<> SystemCalls::TakeReadLease(int fd) {
  // The kernel tells a lease's owner of its break by a signal, SIGIO unless
  // set otherwise, and SIGIO ends the process. SIGURG, ignored unless
  // handled, covers the moment before the owner is cleared; a lease without
  // an owner is broken without a signal.
  if (::fcntl(fd, F_SETSIG, SIGURG) != 0) return HostFailure(errno);
  if (::fcntl(fd, F_SETLEASE, F_RDLCK) != 0) return HostFailure(errno);
  return Checked(::fcntl(fd, F_SETOWN, 0));
}

Result<bool> SystemCalls::LeaseUnbroken(int fd) {
  const int lease = ::fcntl(fd, F_GETLEASE);
  if (lease < 0) return HostFailure(errno);
  return lease == F_RDLCK;
}

Result<> SystemCalls::ReadDirectory(
    int dir_fd, const std::function<void(const char* name, unsigned char type)>& visit) {
  // Read straight from the descriptor: the directory stream would first ask
  // whether it is a directory, which on a share is a round trip of its own.
  if (::lseek(dir_fd, 0, SEEK_SET) < 0) {
    return HostFailure(errno);
  }
  return ReadDirectoryAhead(dir_fd, [&visit](const dirent64& entry) {
    // Most names do not begin with a dot: one byte tells.
    const char* const name = entry.d_name;
    const bool dot_name =
        name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
    if (!dot_name) visit(name, entry.d_type);
  });
}

std::optional<std::string> SystemCalls::WorkingDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
      return std::string(buffer.data());
    }
    if (errno != ERANGE) {
      return std::nullopt;
    }
    buffer.resize(buffer.size() * 2);
  }
}

Result<std::string> SystemCalls::ReadLink(const char* path) {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = ::readlink(path, buffer.data(), buffer.size());
    if (length < 0) {
      return HostFailure(errno);
    }
    if (static_cast<size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

Result<std::string> SystemCalls::RealPath(const char* path) {
  char* const real = ::realpath(path, nullptr);
  if (real == nullptr) {
    return HostFailure(errno);
  }
  std::string resolved(real);
  std::free(real);
  return resolved;
}

Result<size_t> ReadFully(SystemCalls& calls, int fd, char* data, size_t size) {
  size_t got = 0;
  while (got < size) {
    const Result<size_t> part = calls.Read(fd, data + got, size - got);
    if (!part.Ok()) {
      if (part.Error() == EINTR) continue;
      return part.Fault();
    }
    if (*part == 0) break;
    got += *part;
  }
  return got;
}

Result<> WriteAll(SystemCalls& calls, int fd, std::string_view data) {
  while (!data.empty()) {
    const Result<size_t> written = calls.Write(fd, data.data(), data.size());
    if (!written.Ok()) {
      if (written.Error() == EINTR) continue;
      return written.Fault();
    }
    data.remove_prefix(*written);
  }
  return {};
}

SystemCalls& HostSystemCalls() {
  static SystemCalls calls;
  return calls;
}

}  // namespace quillmoor
