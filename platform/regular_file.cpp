/*
 * Opens a name only when it is a regular file, and reads small ones whole within limits of size,
 * time and a stop request. The name is looked at first, then opened, then the descriptor is looked
 * at, and both looks must show the same file. The reader works from that descriptor and its stat,
 * so its first size check is about the file it really reads.
 */
#include "platform/regular_file.h"

#include <fcntl.h>

#include <array>
#include <cerrno>

namespace quillmoor {

namespace {

// An inode number is unique only within its device, so both must match.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

Result<RegularFile> OpenRegularFile(SystemCalls& calls, int dir_fd, const char* name) {
  const Result<struct stat> named = calls.FstatAt(dir_fd, name, AT_SYMLINK_NOFOLLOW);
  if (!named.Ok()) return named.Fault();
  if (!S_ISREG(named->st_mode)) return Failure{FsStatus::NotFound};
  Result<FileDescriptor> file =
      calls.OpenAt(dir_fd, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0);
  if (!file.Ok()) return file.Fault();
  const Result<struct stat> opened = calls.Fstat(file->Get());
  if (!opened.Ok()) return opened.Fault();
  // Another entry may have taken the name between the look and the open.
  if (!S_ISREG(opened->st_mode) || !SameFile(*named, *opened)) return Failure{FsStatus::NotFound};
  return RegularFile{std::move(*file), *opened};
}

Result<std::string> ReadSmallRegularFile(SystemCalls& calls, const std::string& path,
                                         std::size_t largest,
                                         std::chrono::steady_clock::time_point deadline,
                                         const std::stop_token& stop) {
  const Failure too_large{FsStatus::Failed, EFBIG};
  Result<RegularFile> file = OpenRegularFile(calls, AT_FDCWD, path.c_str());
  if (!file.Ok()) return file.Fault();
  if (static_cast<std::uintmax_t>(file->info.st_size) > largest) return too_large;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(file->info.st_size));
  std::array<char, std::size_t{64} * 1024> chunk;
  // A file on a slow drive is given up between chunks; one that grows while
  // it is read is held to the same bound.
  while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
    const Result<size_t> got = calls.Read(file->file.Get(), chunk.data(), chunk.size());
    if (!got.Ok()) {
      // An interrupted read took nothing; going round again also passes the stop and deadline
      // checks.
      if (got.Error() == EINTR) continue;
      return got.Fault();
    }
    if (*got == 0) return bytes;
    // `bytes` never holds more than `largest`, so the subtraction cannot wrap: with `largest` 100
    // and 90 held, 10 more fit and 11 fail.
    if (*got > largest - bytes.size()) return too_large;
    bytes.append(chunk.data(), *got);
  }
  return Failure{FsStatus::Failed, stop.stop_requested() ? ECANCELED : ETIMEDOUT};
}

}  // namespace quillmoor
