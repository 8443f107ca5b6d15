#include "platform/atomic_move.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <vector>

#include "platform/errno_status.h"

namespace {

constexpr size_t kCopyBlock = 1 << 18;
constexpr int kTemporaryAttempts = 100;

struct RenameResult {
  FsStatus status = FsStatus::Ok;
  bool across_devices = false;
};

RenameResult Failure(int error) { return {StatusFromErrno(error), error == EXDEV}; }

// A file system that cannot rename without replacing (EINVAL, or ENOSYS from
// an old kernel) may still make hard links, which never replace either.
// Lacking those too, a check just before a plain rename is the best left.
RenameResult RenameWithoutReplacing(SystemCalls& calls, int from_dir, const char* from, int to_dir,
                                    const char* to) {
  if (calls.RenameAt2(from_dir, from, to_dir, to, RENAME_NOREPLACE) == 0) {
    return {};
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return Failure(errno);
  }
  if (calls.LinkAt(from_dir, from, to_dir, to) == 0) {
    if (calls.UnlinkAt(from_dir, from, 0) == 0) {
      return {};
    }
    const int error = errno;
    calls.UnlinkAt(to_dir, to, 0);  // the source is whole: take back the second name
    return Failure(error);
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) {
    return Failure(errno);
  }
  struct stat info {};
  if (calls.FstatAt(to_dir, to, &info, AT_SYMLINK_NOFOLLOW) == 0) {
    return {FsStatus::AlreadyExists, false};
  }
  if (errno != ENOENT) {
    return Failure(errno);
  }
  if (calls.RenameAt(from_dir, from, to_dir, to) == 0) {
    return {};
  }
  return Failure(errno);
}

// The whole buffer, however the kernel splits the writing.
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

bool CopyContent(SystemCalls& calls, int from_fd, int to_fd) {
  std::vector<char> buffer(kCopyBlock);
  for (;;) {
    const ssize_t got = calls.Read(from_fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) {
      return true;
    }
    if (!WriteAll(calls, to_fd, buffer.data(), static_cast<size_t>(got))) {
      return false;
    }
  }
}

// A fresh hidden name in `dir`, created empty and open for writing; -1 and
// errno when none can be made.
int CreateTemporary(SystemCalls& calls, int dir, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    name = std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
    const int fd =
        calls.OpenAt(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

// Writes the temporary copy, complete and flushed, with the source's
// permission bits and times; false and errno at the first step that fails.
bool FillTemporary(SystemCalls& calls, int from_fd, int to_fd, const struct stat& source) {
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  return CopyContent(calls, from_fd, to_fd) && calls.Fchmod(to_fd, source.st_mode & 07777) == 0 &&
         calls.Futimens(to_fd, times) == 0 && calls.Fsync(to_fd) == 0;
}

FsStatus CopyAcross(SystemCalls& calls, int from_dir, const std::string& from, int to_dir,
                    const std::string& to) {
  const int from_fd =
      calls.OpenAt(from_dir, from.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0);
  if (from_fd < 0) {
    return StatusFromErrno(errno);
  }
  struct stat source {};
  if (calls.Fstat(from_fd, &source) != 0) {
    const int error = errno;
    calls.Close(from_fd);
    return StatusFromErrno(error);
  }
  if (!S_ISREG(source.st_mode)) {
    calls.Close(from_fd);
    return FsStatus::NotFound;
  }
  std::string temporary;
  const int to_fd = CreateTemporary(calls, to_dir, temporary);
  if (to_fd < 0) {
    const int error = errno;
    calls.Close(from_fd);
    return StatusFromErrno(error);
  }
  bool filled = FillTemporary(calls, from_fd, to_fd, source);
  int error = errno;
  // A failed close can be the first news of a failed write.
  if (calls.Close(to_fd) != 0 && filled) {
    filled = false;
    error = errno;
  }
  calls.Close(from_fd);
  if (!filled) {
    calls.UnlinkAt(to_dir, temporary.c_str(), 0);
    return StatusFromErrno(error);
  }

  const RenameResult renamed =
      RenameWithoutReplacing(calls, to_dir, temporary.c_str(), to_dir, to.c_str());
  if (renamed.status != FsStatus::Ok) {
    calls.UnlinkAt(to_dir, temporary.c_str(), 0);
    return renamed.status;
  }
  // The new name must be on disk before the old one goes; otherwise a crash
  // could leave the file under neither.
  if (calls.Fsync(to_dir) != 0) {
    error = errno;
    calls.UnlinkAt(to_dir, to.c_str(), 0);  // the source is whole: drop the copy
    return StatusFromErrno(error);
  }
  if (calls.UnlinkAt(from_dir, from.c_str(), 0) != 0 && errno != ENOENT) {
    error = errno;
    calls.UnlinkAt(to_dir, to.c_str(), 0);
    return StatusFromErrno(error);
  }
  // ENOENT: another program deleted the source meanwhile, and the copy is
  // now the only one; it stays.
  return FsStatus::Ok;
}

}  // namespace

FsStatus MoveFileWithoutReplacing(SystemCalls& calls, int from_dir, const std::string& from,
                                  int to_dir, const std::string& to) {
  const RenameResult renamed =
      RenameWithoutReplacing(calls, from_dir, from.c_str(), to_dir, to.c_str());
  if (!renamed.across_devices) {
    return renamed.status;
  }
  return CopyAcross(calls, from_dir, from, to_dir, to);
}
