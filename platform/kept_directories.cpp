/*
 * Keeps directories open in a list, the last used first, so that work on a path reuses a
 * descriptor or starts from the nearest kept directory above it. Open and Read both go through
 * Find; Read then takes the names from cache_, which the entry's key ties to the directory. The
 * directory pointers they return point into list entries, and last only until that entry is
 * dropped by KeepMade, LetGo, CloseAll or KeepFew.
 */
#include "platform/kept_directories.h"

#include <fcntl.h>

#include <algorithm>
#include <span>

#include "core/host_text.h"

namespace quillmoor {

KeptDirectories::KeptDirectories(SystemCalls& calls, const std::vector<DriveRoot>& drives)
    : calls_(calls), drives_(drives), cache_(calls) {}

namespace {

// Whether two paths are the same; their last names, which tell most paths of
// a run apart, are compared first.
bool SamePath(const AbsolutePath& a, const AbsolutePath& b) {
  return a.drive == b.drive && a.components.size() == b.components.size() &&
         std::equal(a.components.rbegin(), a.components.rend(), b.components.rbegin(), SameText);
}

}  // namespace

Result<KeptDirectories::Kept*> KeptDirectories::Find(const AbsolutePath& path,
                                                     std::uint64_t serial) {
  // Splicing relinks the entry without moving it in memory, so pointers to it stay valid, and the
  // least recently used entry ends up at the back.
  const auto found = [this](std::list<Kept>::iterator it) {
    kept_.splice(kept_.begin(), kept_, it);
    return &kept_.front();
  };
  if (serial != 0) {
    // A serial other than 0 that matches settles the search without comparing paths, so a caller
    // must not give one serial to two different paths.
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (it->serial == serial) return found(it);
    }
  }
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (SamePath(it->written, path)) {
      if (serial != 0) it->serial = serial;
      return found(it);
    }
  }
  const auto drive = std::ranges::find(drives_, path.drive, &DriveRoot::letter);
  if (drive == drives_.end()) {
    return Failure{FsStatus::NotFound};
  }
  // Looks for the deepest kept directory above path: with C:\a and C:\a\b kept, C:\a\b\c is opened
  // from the second, with only {"c"} left to walk. With none, the walk starts at the drive's root.
  const Kept* above = nullptr;
  for (const Kept& kept : kept_) {
    const std::vector<Text>& names = kept.written.components;
    if (kept.written.drive == path.drive && names.size() < path.components.size() &&
        (above == nullptr || names.size() > above->written.components.size()) &&
        std::equal(names.begin(), names.end(), path.components.begin())) {
      above = &kept;
    }
  }
  Result<OpenDirectory> open =
      above == nullptr ? OpenDirectoryAt(calls_, cache_, *drive, path.components)
                       : OpenDirectoryBelow(
                             calls_, cache_, above->open,
                             std::span(path.components).subspan(above->written.components.size()));
  if (!open.Ok()) {
    return open.Fault();
  }
  return &kept_.emplace_front(Kept{path, std::move(*open), std::nullopt, serial});
}

Result<const OpenDirectory*> KeptDirectories::Open(const AbsolutePath& path) {
  const Result<Kept*> kept = Find(path);
  if (!kept.Ok()) {
    return kept.Fault();
  }
  return &(*kept)->open;
}

Result<KeptDirectories::WithNames> KeptDirectories::Read(const AbsolutePath& path, Look look,
                                                         std::uint64_t serial) {
  const Result<Kept*> kept = Find(path, serial);
  if (!kept.Ok()) {
    return kept.Fault();
  }
  Kept& directory = **kept;
  // The key is unset until a first Read or KeepMade, so an entry that was only opened still gets
  // its names from NamesOf.
  if (look == Look::AsKnown && directory.key) {
    if (DirectoryNames* names = cache_.Known(*directory.key)) {
      return WithNames{&directory.open, names, *directory.key};
    }
  }
  const Result<DirectoryCache::Names> names = cache_.NamesOf(directory.open.fd.Get());
  if (!names.Ok()) {
    return names.Fault();
  }
  directory.key = names->key;
  return WithNames{&directory.open, names->names, names->key};
}

void KeptDirectories::KeepMade(const AbsolutePath& path, const WithNames& parent,
                               const Text& name) {
  // Should it not open, the first move into it opens it as any other.
  Result<FileDescriptor> made = calls_.OpenAt(parent.directory->fd.Get(), ToHostBytes(name).c_str(),
                                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
  if (!made.Ok()) return;
  const Result<struct stat> info = calls_.Fstat(made->Get());
  if (!info.Ok()) return;
  const DirectoryCache::Key key{info->st_dev, info->st_ino};
  // Holds only for a directory just made, with nothing put into it yet.
  cache_.KnowEmpty(key);
  AbsolutePath place = parent.directory->place;
  place.components.push_back(name);
  // An older entry for this path may hold another directory's descriptor, and Find must not come
  // upon it.
  std::erase_if(kept_, [&](const Kept& kept) { return SamePath(kept.written, path); });
  kept_.push_front(Kept{path, OpenDirectory{std::move(*made), std::move(place)}, key, 0});
}

std::optional<FileDescriptor> KeptDirectories::LetGo(const AbsolutePath& path) {
  const auto kept = std::ranges::find(kept_, path, &Kept::written);
  if (kept == kept_.end()) return std::nullopt;
  // Taken out before the erase, which would otherwise close it; the caller owns it from here.
  FileDescriptor fd = std::move(kept->open.fd);
  kept_.erase(kept);
  return fd;
}

void KeptDirectories::CloseAll() {
  kept_.clear();
  cache_.Trim();
}

void KeptDirectories::KeepFew() {
  // The chosen directory, the sub-directory being filled and their way up,
  // with room to spare; a run over thousands of roots stays well within the
  // descriptors a process may hold.
  constexpr size_t kKeptOpen = 32;
  while (kept_.size() > kKeptOpen) kept_.pop_back();
  cache_.Trim();
}

}  // namespace quillmoor
