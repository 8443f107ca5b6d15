#include "platform/atomic_move.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/errno_status.h"

namespace quillmoor {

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

// Writes the move's record beside the source, then creates the temporary
// copy it names, empty and open for writing; -1 and errno when either cannot
// be made.
int BeginCopy(SystemCalls& calls, int from_dir, int to_dir, const MoveIntent& intent,
              ScratchNames& names) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    names = NextScratchNames();
    if (!WriteRecord(calls, from_dir, names.record, intent)) {
      if (errno == EEXIST) continue;
      return -1;
    }
    const int fd = calls.OpenAt(to_dir, names.temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      return fd;
    }
    const int error = errno;
    calls.UnlinkAt(from_dir, names.record.c_str(), 0);
    if (error != EEXIST) {
      errno = error;
      return -1;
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
                    const std::string& to_dir_path, const std::string& to) {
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
  const MoveIntent intent{from,           to_dir_path,           to,
                          source.st_size, source.st_mtim.tv_sec, source.st_mtim.tv_nsec};
  ScratchNames scratch;
  const int to_fd = BeginCopy(calls, from_dir, to_dir, intent, scratch);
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
  // Until the rename the source is the file and the record only names the
  // temporary, so both simply go; after it, the record goes only once a
  // single copy is left.
  const auto abandon = [&] {
    calls.UnlinkAt(to_dir, scratch.temporary.c_str(), 0);
    calls.UnlinkAt(from_dir, scratch.record.c_str(), 0);
  };
  if (!filled) {
    abandon();
    return StatusFromErrno(error);
  }

  const RenameResult renamed =
      RenameWithoutReplacing(calls, to_dir, scratch.temporary.c_str(), to_dir, to.c_str());
  if (renamed.status != FsStatus::Ok) {
    abandon();
    return renamed.status;
  }
  const auto take_back_copy = [&] {
    // The source is whole: drop the copy. Should that fail too, the record
    // stays, and the next read of the source directory leaves one of the two.
    if (calls.UnlinkAt(to_dir, to.c_str(), 0) == 0) {
      calls.UnlinkAt(from_dir, scratch.record.c_str(), 0);
    }
  };
  // The new name must be on disk before the old one goes; otherwise a crash
  // could leave the file under neither.
  if (calls.Fsync(to_dir) != 0) {
    error = errno;
    take_back_copy();
    return StatusFromErrno(error);
  }
  if (calls.UnlinkAt(from_dir, from.c_str(), 0) != 0 && errno != ENOENT) {
    error = errno;
    take_back_copy();
    return StatusFromErrno(error);
  }
  // ENOENT: another program deleted the source meanwhile, and the copy is
  // now the only one; it stays. The record goes once the source's deletion
  // is on disk; should that fail, it stays for the next read to clear.
  if (calls.Fsync(from_dir) == 0) {
    calls.UnlinkAt(from_dir, scratch.record.c_str(), 0);
  }
  return FsStatus::Ok;
}

}  // namespace

FsStatus MoveFileWithoutReplacing(SystemCalls& calls, int from_dir, const std::string& from,
                                  int to_dir, const std::string& to_dir_path,
                                  const std::string& to) {
  const RenameResult renamed =
      RenameWithoutReplacing(calls, from_dir, from.c_str(), to_dir, to.c_str());
  if (!renamed.across_devices) {
    return renamed.status;
  }
  return CopyAcross(calls, from_dir, from, to_dir, to_dir_path, to);
}

}  // namespace quillmoor
