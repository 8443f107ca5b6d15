#include "platform/open_directory.h"

#include <fcntl.h>

#include <cerrno>

#include "core/host_text.h"
#include "platform/host_paths.h"

namespace quillmoor {

namespace {

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// For a directory only passed through on the way to another: opened only
// as a place, which on a share costs no request to open nor to close.
constexpr int kWayFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

Result<FileDescriptor> OpenRoot(SystemCalls& calls, const DriveRoot& drive, int flags) {
  return calls.OpenAt(AT_FDCWD, drive.folder.c_str(), flags, 0);
}

// A directory opened below another, and its name as it stands on disk.
struct Child {
  FileDescriptor fd;
  Text name;
};

// A link or a file where a directory was to be entered.
bool IsNoDirectory(int error) { return error == ELOOP || error == ENOTDIR; }

// The directory `name` of the open directory `parent`, looked up exactly
// first, then ignoring case, opened with `flags`. The exact name is tried on
// disk at once, so a path written as it stands reads no directory on its
// way.
Result<Child> OpenChild(SystemCalls& calls, DirectoryCache& cache, const OpenDirectory& parent,
                        const Text& name, int flags) {
  // O_NOFOLLOW: a link fails here instead of leading elsewhere.
  flags |= O_NOFOLLOW;
  Result<FileDescriptor> exact = calls.OpenAt(parent.fd.Get(), ToHostBytes(name).c_str(), flags, 0);
  if (exact.Ok()) {
    return Child{std::move(*exact), name};
  }
  if (IsNoDirectory(exact.Error())) {
    return Failure{FsStatus::NotFound};  // a file or a link: not a directory to enter
  }
  if (exact.Error() != ENOENT) {
    return exact.Fault();
  }
  // The parent may be open only as a place; its names need it open to read.
  const Result<FileDescriptor> readable = calls.OpenAt(parent.fd.Get(), ".", kDirectoryFlags, 0);
  if (!readable.Ok()) {
    return readable.Fault();
  }
  const Result<DirectoryCache::Names> names = cache.NamesOf(readable->Get());
  if (!names.Ok()) {
    return names.Fault();
  }
  Result<DirectoryNames::Entry> entry = names->names->Find(ListingKeyOf(name));
  if (!entry.Ok()) {
    return entry.Fault();
  }
  if (entry->kind != EntryKind::Directory) {
    return Failure{FsStatus::NotFound};  // a file or a link: not a directory to enter
  }
  Text on_disk = std::move(entry->name);
  // A link put in place of the directory since the reading fails here too.
  Result<FileDescriptor> child =
      calls.OpenAt(parent.fd.Get(), ToHostBytes(on_disk).c_str(), flags, 0);
  if (!child.Ok()) {
    cache.Forget(names->key);
    if (IsNoDirectory(child.Error())) {
      return Failure{FsStatus::NotFound, child.Error()};
    }
    return child.Fault();
  }
  return Child{std::move(*child), std::move(on_disk)};
}

}  // namespace

Result<> CheckDriveReady(SystemCalls& calls, const DriveRoot& drive) {
  const Result<FileDescriptor> root = OpenRoot(calls, drive, kDirectoryFlags);
  if (!root.Ok()) {
    return Failure{FsStatus::NotReady, root.Error()};
  }
  return {};
}

Result<OpenDirectory> OpenDirectoryBelow(SystemCalls& calls, DirectoryCache& cache,
                                         const OpenDirectory& parent, std::span<const Text> names) {
  for (const Text& name : names) {
    if (!IsLetteredDriveName(name)) {
      return Failure{FsStatus::BadName};
    }
  }
  OpenDirectory open;
  const OpenDirectory* at = &parent;
  for (const Text& name : names) {
    const bool last = &name == &names.back();
    Result<Child> child = OpenChild(calls, cache, *at, name, last ? kDirectoryFlags : kWayFlags);
    if (!child.Ok()) {
      return child.Fault();
    }
    AbsolutePath place = at->place;
    place.components.push_back(std::move(child->name));
    open = OpenDirectory{std::move(child->fd), std::move(place)};
    at = &open;
  }
  return open;
}

Result<OpenDirectory> OpenDirectoryAt(SystemCalls& calls, DirectoryCache& cache,
                                      const DriveRoot& drive, const std::vector<Text>& names) {
  for (const Text& name : names) {
    if (!IsLetteredDriveName(name)) {
      return Failure{FsStatus::BadName};
    }
  }
  Result<FileDescriptor> root = OpenRoot(calls, drive, names.empty() ? kDirectoryFlags : kWayFlags);
  if (!root.Ok()) {
    return Failure{FsStatus::NotReady, root.Error()};  // a drive whose root cannot be opened
  }
  OpenDirectory open{std::move(*root), AbsolutePath{drive.letter, {}}};
  if (names.empty()) {
    return open;
  }
  return OpenDirectoryBelow(calls, cache, open, names);
}

}  // namespace quillmoor
