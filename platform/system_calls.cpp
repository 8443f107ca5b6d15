#include "platform/system_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace quillmoor {

int SystemCalls::OpenAt(int dir_fd, const char* name, int flags, mode_t mode) {
  return ::openat(dir_fd, name, flags, mode);
}

int SystemCalls::Close(int fd) { return ::close(fd); }

int SystemCalls::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }

int SystemCalls::FstatAt(int dir_fd, const char* name, struct stat* info, int flags) {
  return ::fstatat(dir_fd, name, info, flags);
}

int SystemCalls::MkdirAt(int dir_fd, const char* name, mode_t mode) {
  return ::mkdirat(dir_fd, name, mode);
}

int SystemCalls::RenameAt2(int from_dir, const char* from, int to_dir, const char* to,
                           unsigned flags) {
  return ::renameat2(from_dir, from, to_dir, to, flags);
}

int SystemCalls::RenameAt(int from_dir, const char* from, int to_dir, const char* to) {
  return ::renameat(from_dir, from, to_dir, to);
}

int SystemCalls::LinkAt(int from_dir, const char* from, int to_dir, const char* to) {
  return ::linkat(from_dir, from, to_dir, to, 0);
}

int SystemCalls::UnlinkAt(int dir_fd, const char* name, int flags) {
  return ::unlinkat(dir_fd, name, flags);
}

ssize_t SystemCalls::Read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }

ssize_t SystemCalls::Write(int fd, const void* buffer, size_t size) {
  return ::write(fd, buffer, size);
}

int SystemCalls::Fsync(int fd) { return ::fsync(fd); }

int SystemCalls::Futimens(int fd, const struct timespec times[2]) { return ::futimens(fd, times); }

int SystemCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int SystemCalls::ReadDirectory(
    int dir_fd, const std::function<void(const char* name, unsigned char type)>& visit) {
  // fdopendir takes over the descriptor it is given, so it gets a copy; the
  // copy shares the read position, hence the rewind.
  const int copy = ::fcntl(dir_fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) {
    return -1;
  }
  DIR* dir = ::fdopendir(copy);
  if (dir == nullptr) {
    const int error = errno;
    ::close(copy);
    errno = error;
    return -1;
  }
  ::rewinddir(dir);
  int result = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) {
      if (errno != 0) {
        result = -1;
      }
      break;
    }
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
      continue;
    }
    visit(entry->d_name, entry->d_type);
  }
  const int error = errno;
  ::closedir(dir);
  errno = error;
  return result;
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

std::optional<std::string> SystemCalls::ReadLink(const char* path) {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = ::readlink(path, buffer.data(), buffer.size());
    if (length < 0) {
      return std::nullopt;
    }
    if (static_cast<size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool SystemCalls::ProcessExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool WriteAll(SystemCalls& calls, int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = calls.Write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

SystemCalls& HostSystemCalls() {
  static SystemCalls calls;
  return calls;
}

}  // namespace quillmoor
