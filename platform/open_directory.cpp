#include "platform/open_directory.h"

#include <fcntl.h>

#include <cerrno>

#include "core/host_text.h"
#include "platform/errno_status.h"
#include "platform/host_names.h"

namespace quillmoor {

namespace {

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

int OpenRoot(SystemCalls& calls, const DriveRoot& drive) {
  return calls.OpenAt(AT_FDCWD, drive.folder.c_str(), kDirectoryFlags, 0);
}

}  // namespace

bool IsDriveReady(SystemCalls& calls, const DriveRoot& drive) {
  const int fd = OpenRoot(calls, drive);
  if (fd < 0) {
    return false;
  }
  calls.Close(fd);
  return true;
}

std::pair<FsStatus, OpenDirectory> OpenDirectoryAt(SystemCalls& calls, DirectoryCache& cache,
                                                   const DriveRoot& drive,
                                                   const std::vector<Text>& names) {
  for (const Text& name : names) {
    if (!IsLetteredDriveName(name)) {
      return {FsStatus::BadName, {}};
    }
  }
  OpenDirectory open{OpenRoot(calls, drive), AbsolutePath{drive.letter, {}}};
  if (open.fd < 0) {
    return {FsStatus::NotReady, {}};
  }
  for (const Text& name : names) {
    const auto [listed, entries] = cache.NamesOf(open.fd);
    FsStatus status = listed;
    Text on_disk;
    if (status == FsStatus::Ok) {
      const auto [found, entry] = entries->Find(ListingKeyOf(name));
      status = found;
      if (found == FsStatus::Ok && entry.kind != EntryKind::Directory) {
        status = FsStatus::NotFound;  // a file or a link: not a directory to enter
      } else if (found == FsStatus::Ok) {
        on_disk = *entry.name;
      }
    }
    int child = -1;
    if (status == FsStatus::Ok) {
      // O_NOFOLLOW: a link put in place of the directory since the reading
      // fails here instead of leading elsewhere.
      child = calls.OpenAt(open.fd, ToHostBytes(on_disk).c_str(), kDirectoryFlags | O_NOFOLLOW, 0);
      if (child < 0) {
        const int error = errno;
        status = error == ELOOP || error == ENOTDIR ? FsStatus::NotFound : StatusFromErrno(error);
        cache.Forget(open.fd);
      }
    }
    calls.Close(open.fd);
    if (status != FsStatus::Ok) {
      return {status, {}};
    }
    open.fd = child;
    open.place.components.push_back(std::move(on_disk));
  }
  return {FsStatus::Ok, std::move(open)};
}

}  // namespace quillmoor
