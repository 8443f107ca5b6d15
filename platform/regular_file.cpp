#include "platform/regular_file.h"

#include <fcntl.h>

namespace quillmoor {

namespace {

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

}  // namespace quillmoor
