#include "platform/posix_file_services.h"

#include <cerrno>
#include <tuple>

#include "core/host_text.h"
#include "core/wildcard.h"
#include "platform/atomic_move.h"
#include "platform/errno_status.h"
#include "platform/host_names.h"

namespace quillmoor {

PosixFileServices::PosixFileServices() : PosixFileServices(DrivesOfThisMachine()) {}

PosixFileServices::PosixFileServices(std::vector<DriveRoot> drives, SystemCalls& calls)
    : calls_(calls), drives_(std::move(drives)), cache_(calls) {
  if (!drives_.empty()) {
    current_drive_ = drives_.front().letter;
  }
  const std::optional<std::string> working = calls_.WorkingDirectory();
  if (!working) {
    return;
  }
  if (std::optional<DrivePlace> place = PlaceOfHostPath(*working, drives_)) {
    current_drive_ = place->drive;
    current_directories_[place->drive] = std::move(place->components);
  }
}

PosixFileServices::~PosixFileServices() { CloseDirectories(); }

const DriveRoot* PosixFileServices::DriveOf(char32_t letter) const {
  for (const DriveRoot& drive : drives_) {
    if (drive.letter == letter) return &drive;
  }
  return nullptr;
}

AbsolutePath PosixFileServices::CurrentDirectoryPath(char32_t letter) const {
  const auto it = current_directories_.find(letter);
  return AbsolutePath{letter, it == current_directories_.end() ? std::vector<Text>{} : it->second};
}

AbsolutePath PosixFileServices::Absolute(const DosPath& path) const {
  return ResolveDosPath(path, current_drive_,
                        [this](char32_t letter) { return CurrentDirectoryPath(letter); });
}

std::pair<FsStatus, AbsolutePath> PosixFileServices::AbsoluteDirectory(const Text& path) const {
  const std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed) {
    return {FsStatus::BadName, {}};
  }
  return {FsStatus::Ok, Absolute(*parsed)};
}

std::pair<FsStatus, PosixFileServices::NamedPath> PosixFileServices::SplitName(
    const Text& path) const {
  std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed || parsed->components.empty() || IsDotName(parsed->components.back())) {
    return {FsStatus::BadName, {}};
  }
  NamedPath split;
  split.name = std::move(parsed->components.back());
  parsed->components.pop_back();
  split.directory = Absolute(*parsed);
  return {FsStatus::Ok, std::move(split)};
}

std::pair<FsStatus, const OpenDirectory*> PosixFileServices::Directory(const AbsolutePath& path) {
  for (const auto& [written, open] : open_directories_) {
    if (written == path) return {FsStatus::Ok, &open};
  }
  const DriveRoot* drive = DriveOf(path.drive);
  if (drive == nullptr) {
    return {FsStatus::NotFound, nullptr};
  }
  auto [status, open] = OpenDirectoryAt(calls_, cache_, *drive, path.components);
  if (status != FsStatus::Ok) {
    return {status, nullptr};
  }
  return {FsStatus::Ok, &open_directories_.emplace_back(path, std::move(open)).second};
}

void PosixFileServices::CloseDirectories() {
  for (const auto& [path, open] : open_directories_) {
    calls_.Close(open.fd);
  }
  open_directories_.clear();
  cache_.Trim();
}

PosixFileServices::ReadDirectory PosixFileServices::DirectoryWithNames(const AbsolutePath& path) {
  const auto [opened, directory] = Directory(path);
  if (opened != FsStatus::Ok) {
    return {opened};
  }
  const auto [listed, names] = cache_.NamesOf(directory->fd);
  return {listed, directory, names};
}

template <class Wanted>
std::pair<FsStatus, std::vector<Text>> PosixFileServices::VisibleNames(const AbsolutePath& path,
                                                                       EntryKind kind,
                                                                       const Text& lower_prefix,
                                                                       const Wanted& wanted) {
  const ReadDirectory read = DirectoryWithNames(path);
  if (read.status != FsStatus::Ok) {
    return {read.status, {}};
  }
  std::vector<Text> visible;
  read.names->VisitWithPrefix(lower_prefix, [&](const Text& name, EntryKind entry_kind) {
    if (entry_kind == kind && !IsHiddenName(name) && IsLetteredDriveName(name) && wanted(name)) {
      visible.push_back(name);
    }
  });
  return {FsStatus::Ok, std::move(visible)};
}

FsStatus PosixFileServices::MakeDriveCurrent(const Text& drive) {
  const DriveRoot* root = DriveOf(DriveLetterOf(drive));
  if (root == nullptr) {
    return FsStatus::NotFound;
  }
  if (!IsDriveReady(calls_, *root)) {
    return FsStatus::NotReady;
  }
  current_drive_ = root->letter;
  return FsStatus::Ok;
}

FsStatus PosixFileServices::MakeDirectoryCurrent(const Text& path) {
  CloseDirectories();
  const auto [parsed, absolute] = AbsoluteDirectory(path);
  if (parsed != FsStatus::Ok) {
    return parsed;
  }
  const auto [opened, directory] = Directory(absolute);
  if (opened != FsStatus::Ok) {
    return opened;
  }
  current_directories_[directory->place.drive] = directory->place.components;
  return FsStatus::Ok;
}

FsStatus PosixFileServices::StartListing(const Text& pattern) {
  listing_.clear();
  listing_next_ = 0;
  // Each listing looks at the disk afresh: directories are walked again and
  // their names checked against their stamps.
  CloseDirectories();
  const auto [split_status, split] = SplitName(pattern);
  if (split_status != FsStatus::Ok) {
    return split_status;
  }
  const Text& wildcard = split.name;
  auto [status, names] =
      VisibleNames(split.directory, EntryKind::File, LiteralPrefix(wildcard),
                   [&](const Text& name) { return MatchesWildcard(name, wildcard); });
  listing_ = std::move(names);
  return status;
}

std::optional<Text> PosixFileServices::NextName() {
  if (listing_next_ >= listing_.size()) {
    return std::nullopt;
  }
  return std::move(listing_[listing_next_++]);
}

FsStatus PosixFileServices::MakeDirectory(const Text& path) {
  const auto [split_status, split] = SplitName(path);
  if (split_status != FsStatus::Ok) {
    return split_status;
  }
  if (!IsLetteredDriveName(split.name)) {
    return FsStatus::BadName;
  }
  const auto [read, parent, names] = DirectoryWithNames(split.directory);
  if (read != FsStatus::Ok) {
    return read;
  }
  ListingKey key = ListingKeyOf(split.name);
  if (names->HasIgnoringCase(key)) {
    return FsStatus::AlreadyExists;
  }
  if (calls_.MkdirAt(parent->fd, ToHostBytes(split.name).c_str(), 0777) != 0) {
    const int error = errno;
    cache_.Forget(parent->fd);  // EEXIST: someone else made it meanwhile
    return StatusFromErrno(error);
  }
  names->Add(std::move(key), EntryKind::Directory);
  cache_.Restamp(parent->fd);
  return FsStatus::Ok;
}

FsStatus PosixFileServices::Move(const Text& from, const Text& to) {
  const auto [from_status, source] = SplitName(from);
  if (from_status != FsStatus::Ok) {
    return from_status;
  }
  const auto [to_status, target] = SplitName(to);
  if (to_status != FsStatus::Ok) {
    return to_status;
  }
  if (!IsLetteredDriveName(source.name) || !IsLetteredDriveName(target.name)) {
    return FsStatus::BadName;
  }

  const auto [from_read, from_dir, from_names] = DirectoryWithNames(source.directory);
  if (from_read != FsStatus::Ok) {
    return from_read;
  }
  ListingKey source_key = ListingKeyOf(source.name);
  const auto [found, entry] = from_names->Find(source_key);
  if (found != FsStatus::Ok) {
    return found;
  }
  if (entry.kind != EntryKind::File) {
    return FsStatus::NotFound;  // not a plain file
  }
  // The name as it stands on disk, taken now: looking at the target
  // directory may read this one again.
  source_key.second = *entry.name;

  const auto [to_read, to_dir, to_names] = DirectoryWithNames(target.directory);
  if (to_read != FsStatus::Ok) {
    return to_read == FsStatus::NotFound ? FsStatus::NoTargetDirectory : to_read;
  }
  ListingKey target_key = ListingKeyOf(target.name);
  if (to_names->HasIgnoringCase(target_key)) {
    return FsStatus::AlreadyExists;
  }

  const FsStatus moved =
      MoveFileWithoutReplacing(calls_, from_dir->fd, ToHostBytes(source_key.second), to_dir->fd,
                               HostPathOf(*DriveOf(to_dir->place.drive), to_dir->place.components),
                               ToHostBytes(target.name));
  switch (moved) {
    case FsStatus::Ok:
      from_names->Remove(source_key);
      to_names->Add(std::move(target_key), EntryKind::File);
      cache_.Restamp(from_dir->fd);
      cache_.Restamp(to_dir->fd);
      break;
    case FsStatus::NotFound:  // another program took the source away
      cache_.Forget(from_dir->fd);
      break;
    case FsStatus::AlreadyExists:  // another program put a file at the target
      cache_.Forget(to_dir->fd);
      break;
    default:
      // Nothing changed but a temporary file and a record that came and went.
      cache_.Restamp(from_dir->fd);
      cache_.Restamp(to_dir->fd);
      break;
  }
  return moved;
}

std::vector<Text> PosixFileServices::DriveTexts() {
  std::vector<Text> texts;
  for (const DriveRoot& drive : drives_) {
    texts.push_back(FormatDriveText(drive.letter, drive.volume));
  }
  return texts;
}

char32_t PosixFileServices::CurrentDrive() { return current_drive_; }

std::optional<Text> PosixFileServices::CurrentDirectoryOf(const Text& drive) {
  CloseDirectories();
  const char32_t letter = DriveLetterOf(drive);
  if (DriveOf(letter) == nullptr) {
    return std::nullopt;
  }
  auto [status, directory] = Directory(CurrentDirectoryPath(letter));
  if (status != FsStatus::Ok && status != FsStatus::NotReady) {
    // The directory went away since it was made current: its drive's root
    // takes its place.
    current_directories_.erase(letter);
    std::tie(status, directory) = Directory(CurrentDirectoryPath(letter));
  }
  if (status != FsStatus::Ok) {
    return std::nullopt;
  }
  return FormatDosPath(directory->place);
}

std::optional<Text> PosixFileServices::ResolveDirectory(const Text& path) {
  CloseDirectories();
  const auto [parsed, absolute] = AbsoluteDirectory(path);
  if (parsed != FsStatus::Ok) {
    return std::nullopt;
  }
  const auto [opened, directory] = Directory(absolute);
  if (opened != FsStatus::Ok) {
    return std::nullopt;
  }
  return FormatDosPath(directory->place);
}

std::optional<std::vector<Text>> PosixFileServices::ListSubdirectories(const Text& directory) {
  CloseDirectories();
  const auto [parsed, absolute] = AbsoluteDirectory(directory);
  if (parsed != FsStatus::Ok) {
    return std::nullopt;
  }
  auto [status, names] =
      VisibleNames(absolute, EntryKind::Directory, Text(), [](const Text&) { return true; });
  if (status != FsStatus::Ok) {
    return std::nullopt;
  }
  return std::move(names);
}

std::optional<std::vector<Text>> PosixFileServices::ListMatchingFiles(const Text& directory,
                                                                      const Text& patterns) {
  CloseDirectories();
  const auto [parsed, absolute] = AbsoluteDirectory(directory);
  if (parsed != FsStatus::Ok) {
    return std::nullopt;
  }
  const std::vector<Text> wildcards = SplitWildcardList(patterns);
  auto [status, names] = VisibleNames(absolute, EntryKind::File, Text(), [&](const Text& name) {
    return MatchesAnyWildcard(name, wildcards);
  });
  if (status != FsStatus::Ok) {
    return std::nullopt;
  }
  return std::move(names);
}

std::optional<Text> PosixFileServices::ProgramFolder() {
  const std::optional<std::string> program = calls_.ReadLink("/proc/self/exe");
  if (!program) {
    return std::nullopt;
  }
  const size_t slash = program->rfind('/');
  if (slash == std::string::npos) {
    return std::nullopt;
  }
  const std::optional<DrivePlace> place =
      PlaceOfHostPath(slash == 0 ? std::string("/") : program->substr(0, slash), drives_);
  if (!place) {
    return std::nullopt;
  }
  return FormatDosPath(AbsolutePath{place->drive, place->components});
}

}  // namespace quillmoor
