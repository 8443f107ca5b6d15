#include "platform/kept_directories.h"

#include <algorithm>
#include <span>

namespace quillmoor {

KeptDirectories::KeptDirectories(SystemCalls& calls, const std::vector<DriveRoot>& drives)
    : calls_(calls), drives_(drives), cache_(calls) {}

Result<KeptDirectories::Kept*> KeptDirectories::Find(const AbsolutePath& path) {
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (it->written == path) {
      kept_.splice(kept_.begin(), kept_, it);
      return &kept_.front();
    }
  }
  const auto drive = std::ranges::find(drives_, path.drive, &DriveRoot::letter);
  if (drive == drives_.end()) {
    return Failure{FsStatus::NotFound};
  }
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
  return &kept_.emplace_front(Kept{path, std::move(*open), std::nullopt});
}

Result<const OpenDirectory*> KeptDirectories::Open(const AbsolutePath& path) {
  const Result<Kept*> kept = Find(path);
  if (!kept.Ok()) {
    return kept.Fault();
  }
  return &(*kept)->open;
}

Result<KeptDirectories::WithNames> KeptDirectories::Read(const AbsolutePath& path, Look look) {
  const Result<Kept*> kept = Find(path);
  if (!kept.Ok()) {
    return kept.Fault();
  }
  Kept& directory = **kept;
  if (look == Look::AsKnown && directory.key) {
    if (DirectoryNames* names = cache_.Known(*directory.key)) {
      return WithNames{&directory.open, names};
    }
  }
  const Result<DirectoryCache::Names> names = cache_.NamesOf(directory.open.fd.Get());
  if (!names.Ok()) {
    return names.Fault();
  }
  directory.key = names->key;
  return WithNames{&directory.open, names->names};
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
