/*
 * Carries out drive and file operations on directory trees held in memory. An operation typically
 * resolves its path text against the current drive and directory, asks Injected for a planted
 * failure, walks the tree with Reach, acts, and passes its outcome through Record, which the
 * inspection calls read later. Planted failures take precedence over the real state of the tree.
 * StartListing gathers the names that NextNameInto then hands out one by one. The host path calls
 * instead translate through the table of host folders.
 */
#include "tests/support/memory_file_services.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include "core/entry_path.h"
#include "core/wildcard.h"
#include "platform/host_paths.h"
#include "tests/support/memory_paths.h"

namespace quillmoor {

using memory_paths::ChildOf;
using memory_paths::LowerCasedPath;
using memory_paths::ParentOf;

FsStatus MemoryFileServices::MakeDriveCurrent(const Text& drive) {
  const FsOperation operation = FsOperation::MakeDriveCurrent;
  const AbsolutePath root{DriveLetterOf(drive), {}};
  // Reaching a root checks just that the drive exists and is ready. Reach runs even when a failure
  // is planted, which does no harm because it changes nothing.
  const FsStatus status = Injected(operation, {root}).value_or(Reach(root).status);
  if (status == FsStatus::Ok) current_drive_ = root.drive;
  return Record(operation, drive, {}, status);
}

FsStatus MemoryFileServices::MakeDirectoryCurrent(const Text& path) {
  const FsOperation operation = FsOperation::MakeDirectoryCurrent;
  const std::optional<AbsolutePath> resolved = Resolve(path);
  if (!resolved) return Record(operation, path, {}, FsStatus::BadName);
  if (const auto injected = Injected(operation, {*resolved})) {
    return Record(operation, path, {}, *injected);
  }
  const Reached reached = Reach(*resolved);
  // An Ok from Reach proves that the drive exists, so at() cannot throw. The current drive itself
  // is left alone, even when the path names another one.
  if (reached.status == FsStatus::Ok) drives_.at(resolved->drive).current = reached.stored;
  return Record(operation, path, {}, reached.status);
}

FsStatus MemoryFileServices::StartListing(const Text& pattern) {
  const FsOperation operation = FsOperation::StartListing;
  // The previous listing is dropped before anything can fail, so after a failed start NextNameInto
  // gives no stale names.
  listing_.clear();
  listing_next_ = 0;
  const std::optional<EntryPath> split = SplitLastName(pattern);
  if (!split) return Record(operation, pattern, {}, FsStatus::BadName);
  const Text& wildcard = split->name;
  const AbsolutePath directory = Resolve(split->directory);
  if (const auto injected = Injected(operation, {directory})) {
    return Record(operation, pattern, {}, *injected);
  }
  const Reached reached = Reach(directory);
  if (reached.status != FsStatus::Ok) return Record(operation, pattern, {}, reached.status);
  // Kept so that NextNameInto can check the drive and planted failures again for each name.
  listing_directory_ = directory;
  const WildcardPattern matcher(wildcard);
  // The literal prefix just narrows the walk; the matcher still decides on each name. Names are
  // gathered now, so files moved while the listing is read do not disturb it, and a file that has
  // since gone is still named.
  reached.directory->VisitWithPrefix(
      LiteralPrefix(wildcard), [this, &matcher](const Text& name, const MemoryEntry& entry) {
        if (!entry.directory && IsListedName(name) && matcher.Matches(name)) {
          listing_.push_back(name);
        }
      });
  return Record(operation, pattern, {}, FsStatus::Ok);
}

bool MemoryFileServices::NextNameInto(Text& name) {
  if (listing_next_ >= listing_.size()) return false;
  const auto drive = drives_.find(listing_directory_.drive);
  // A name that cannot be fetched ends the listing.
  if (drive == drives_.end() || !drive->second.ready ||
      Injected(FsOperation::NextName, {listing_directory_})) {
    // Clearing makes the end final: later calls return false even if the drive becomes ready
    // again. The caller sees the same false as at a normal end, and nothing is recorded.
    listing_.clear();
    listing_next_ = 0;
    return false;
  }
  name = listing_[listing_next_++];
  return true;
}

FsStatus MemoryFileServices::MakeDirectory(const Text& path) {
  const FsOperation operation = FsOperation::MakeDirectory;
  const std::optional<EntryPath> split = SplitEntryPath(path);
  if (!split) return Record(operation, path, {}, FsStatus::BadName);
  const Text& name = split->name;
  const AbsolutePath parent = Resolve(split->directory);
  // A failure planted on either the new directory or its parent stops the call.
  if (const auto injected = Injected(operation, {ChildOf(parent, name), parent})) {
    return Record(operation, path, {}, *injected);
  }
  const Reached reached = Reach(parent);
  if (reached.status != FsStatus::Ok) return Record(operation, path, {}, reached.status);
  // Ambiguous counts as taken too: with Docs and docs both stored, making DOCS gives
  // AlreadyExists.
  if (reached.directory->Find(name).status != FsStatus::NotFound) {
    return Record(operation, path, {}, FsStatus::AlreadyExists);
  }
  reached.directory->Add(name, MemoryEntry{{}, {}, std::make_unique<MemoryDirectory>()});
  return Record(operation, path, {}, FsStatus::Ok);
}

FsStatus MemoryFileServices::Move(const Text& from, const Text& to) {
  return MoveFile(FsOperation::Move, from, to);
}

FsStatus MemoryFileServices::PutBack(const Text& from, const Text& to) {
  return MoveFile(FsOperation::PutBack, from, to);
}

// The checks run in a fixed order: bad names, planted failures, the source, then the target. A
// call with both a missing source and a missing target directory therefore reports the source.
FsStatus MemoryFileServices::MoveFile(FsOperation operation, const Text& from, const Text& to) {
  const std::optional<EntryPath> source = SplitEntryPath(from);
  const std::optional<EntryPath> target = SplitEntryPath(to);
  if (!source || !target) return Record(operation, from, to, FsStatus::BadName);
  const AbsolutePath source_parent = Resolve(source->directory);
  const AbsolutePath target_parent = Resolve(target->directory);
  // When several of these paths have planted failures, the one planted first wins, whatever the
  // order of the paths here.
  if (const auto injected =
          Injected(operation, {ChildOf(source_parent, source->name), source_parent,
                               ChildOf(target_parent, target->name), target_parent})) {
    return Record(operation, from, to, *injected);
  }
  const Reached source_directory = Reach(source_parent);
  if (source_directory.status != FsStatus::Ok) {
    return Record(operation, from, to, source_directory.status);
  }
  const MemoryDirectory::Found file = source_directory.directory->Find(source->name);
  if (file.status != FsStatus::Ok) return Record(operation, from, to, file.status);
  // Only files can be moved; a directory under this name is treated as no file at all.
  if (file.entry->directory) return Record(operation, from, to, FsStatus::NotFound);
  const Reached target_directory = Reach(target_parent);
  if (target_directory.status != FsStatus::Ok) {
    // Renamed so that a caller can tell a missing target directory from a missing source, which
    // stays NotFound.
    return Record(operation, from, to,
                  target_directory.status == FsStatus::NotFound ? FsStatus::NoTargetDirectory
                                                                : target_directory.status);
  }
  const Text& name = target->name;
  // Putting back is stopped only by the exact name, moving by any letter case.
  if (operation == FsOperation::PutBack
          ? target_directory.directory->FindExact(name) != nullptr
          : target_directory.directory->Find(name).status != FsStatus::NotFound) {
    return Record(operation, from, to, FsStatus::AlreadyExists);
  }
  // Take needs the exact stored spelling, which may differ in letter case from the name the caller
  // gave.
  const Text stored_name = *file.name;
  // The whole entry changes place, so the stamp travels with the content. All checks are done by
  // now, so a failed move leaves both directories unchanged.
  target_directory.directory->Add(name, source_directory.directory->Take(stored_name));
  return Record(operation, from, to, FsStatus::Ok);
}

FsStatus MemoryFileServices::RemoveDirectory(const Text& path) {
  const FsOperation operation = FsOperation::RemoveDirectory;
  const std::optional<EntryPath> split = SplitEntryPath(path);
  if (!split) return Record(operation, path, {}, FsStatus::BadName);
  const AbsolutePath parent = Resolve(split->directory);
  if (const auto injected = Injected(operation, {ChildOf(parent, split->name), parent})) {
    return Record(operation, path, {}, *injected);
  }
  const Reached reached = Reach(parent);
  if (reached.status != FsStatus::Ok) return Record(operation, path, {}, reached.status);
  const MemoryDirectory::Found found = reached.directory->Find(split->name);
  if (found.status != FsStatus::Ok) return Record(operation, path, {}, found.status);
  // A file under this name gives NotFound, the mirror of what MoveFile does with a directory.
  if (!found.entry->directory) return Record(operation, path, {}, FsStatus::NotFound);
  // Any entry counts, including names that the listings leave out, so a directory can look empty
  // in a listing and still be refused.
  if (!found.entry->directory->Empty()) return Record(operation, path, {}, FsStatus::NotEmpty);
  (void)reached.directory->Take(*found.name);
  return Record(operation, path, {}, FsStatus::Ok);
}

// Drives that are not ready are included, and the call is neither recorded nor open to planted
// failures.
std::vector<Text> MemoryFileServices::DriveTexts() {
  std::vector<Text> texts;
  for (const auto& [letter, drive] : drives_) {
    texts.push_back(FormatDriveText(letter, drive.volume_name));
  }
  return texts;
}

Result<Text> MemoryFileServices::CurrentDirectoryOf(const Text& drive) {
  const FsOperation operation = FsOperation::CurrentDirectoryOf;
  const AbsolutePath root{DriveLetterOf(drive), {}};
  // Just the root is reached, so a current directory that has since been removed is still
  // reported.
  const FsStatus status = Injected(operation, {root}).value_or(Reach(root).status);
  if (Record(operation, drive, {}, status) != FsStatus::Ok) return Failure{status};
  return FormatDosPath(drives_.at(root.drive).current);
}

Result<Text> MemoryFileServices::ResolveDirectory(const Text& path) {
  const Result<Reached> reached = ReachForQuery(FsOperation::ResolveDirectory, path, {});
  if (!reached.Ok()) return reached.Fault();
  // Gives the spelling kept in the tree: asking for docs when Docs is stored returns Docs.
  return FormatDosPath(reached->stored);
}

Result<std::vector<Text>> MemoryFileServices::ListSubdirectories(const Text& directory) {
  const Result<Reached> reached = ReachForQuery(FsOperation::ListSubdirectories, directory, {});
  if (!reached.Ok()) return reached.Fault();
  std::vector<Text> names;
  reached->directory->VisitWithPrefix(Text(), [&names](const Text& name, const MemoryEntry& entry) {
    if (entry.directory && IsListedName(name)) names.push_back(name);
  });
  return names;
}

Result<std::vector<Text>> MemoryFileServices::ListMatchingFiles(const Text& directory,
                                                                const Text& patterns) {
  // The patterns are recorded as the target of the call, since the directory already takes the
  // path.
  const Result<Reached> reached =
      ReachForQuery(FsOperation::ListMatchingFiles, directory, patterns);
  if (!reached.Ok()) return reached.Fault();
  const std::vector<Text> wildcards = SplitWildcardList(patterns);
  std::vector<Text> names;
  reached->directory->VisitWithPrefix(Text(), [&](const Text& name, const MemoryEntry& entry) {
    // Each name is tested once against the whole list, so a file that fits two wildcards is listed
    // once.
    if (!entry.directory && IsListedName(name) && MatchesAnyWildcard(name, wildcards)) {
      names.push_back(name);
    }
  });
  return names;
}

// Empty means that the text is not a path; whether the place exists is left to Reach.
std::optional<AbsolutePath> MemoryFileServices::Resolve(const Text& path) const {
  const std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed) return std::nullopt;
  return Resolve(*parsed);
}

AbsolutePath MemoryFileServices::Resolve(const DosPath& path) const {
  return ResolveDosPath(path, current_drive_, [this](char32_t letter) {
    const auto drive = drives_.find(letter);
    // An unknown drive resolves to its root instead of failing here, so that Reach can report it
    // as NotFound.
    return drive == drives_.end() ? AbsolutePath{letter, {}} : drive->second.current;
  });
}

// Walks from the drive's root, ignoring letter case where no exact name exists, and collects the
// stored spelling of each component on the way. On failure the directory is null, so callers must
// check the status first.
MemoryFileServices::Reached MemoryFileServices::Reach(const AbsolutePath& path) {
  const auto drive = drives_.find(path.drive);
  if (drive == drives_.end()) return {FsStatus::NotFound, nullptr, {}};
  // All components are checked before the ready flag and before the walk, so a bad name at the end
  // wins over a drive that is not ready or a missing directory earlier in the path.
  for (const Text& component : path.components) {
    if (!IsLetteredDriveName(component)) return {FsStatus::BadName, nullptr, {}};
  }
  if (!drive->second.ready) return {FsStatus::NotReady, nullptr, {}};
  Reached reached{FsStatus::Ok, &drive->second.root, AbsolutePath{path.drive, {}}};
  for (const Text& component : path.components) {
    const MemoryDirectory::Found found = reached.directory->Find(component);
    if (found.status != FsStatus::Ok) return {found.status, nullptr, {}};
    // A file in the middle of a path counts as a missing directory.
    if (!found.entry->directory) return {FsStatus::NotFound, nullptr, {}};
    reached.directory = found.entry->directory.get();
    reached.stored.components.push_back(*found.name);
  }
  return reached;
}

// Matches whole paths, not subtrees: a failure on D:\A also hits moves of files directly in D:\A,
// because MoveFile passes the parent too, but not those in D:\A\B. Failures are not used up, so
// they strike again on each matching call.
std::optional<FsStatus> MemoryFileServices::Injected(
    FsOperation operation, std::initializer_list<AbsolutePath> paths) const {
  for (const InjectedFailure& failure : failures_) {
    if (failure.only && *failure.only != operation) continue;
    for (const AbsolutePath& path : paths) {
      if (LowerCasedPath(path) == failure.path) return failure.status;
    }
  }
  return std::nullopt;
}

// Returns the status it was given, so that a caller can record and return in one step.
FsStatus MemoryFileServices::Record(FsOperation operation, const Text& path, const Text& target,
                                    FsStatus status) {
  calls_.push_back(FsCall{operation, path, target, status});
  return status;
}

// The shared front half of the directory queries. Each way out records the call exactly once, so
// callers must not record it again.
Result<MemoryFileServices::Reached> MemoryFileServices::ReachForQuery(FsOperation operation,
                                                                      const Text& path,
                                                                      const Text& target) {
  const std::optional<AbsolutePath> resolved = Resolve(path);
  if (!resolved) {
    return Failure{Record(operation, path, target, FsStatus::BadName)};
  }
  if (const auto injected = Injected(operation, {*resolved})) {
    return Failure{Record(operation, path, target, *injected)};
  }
  Reached reached = Reach(*resolved);
  if (Record(operation, path, target, reached.status) != FsStatus::Ok) {
    return Failure{reached.status};
  }
  return reached;
}

Result<Text> MemoryFileServices::ProgramFolder() {
  // Stays NotFound until SetProgramFolder has been called.
  if (!program_folder_) return Failure{FsStatus::NotFound};
  return *program_folder_;
}

Result<std::string> MemoryFileServices::HostPath(const Text& path) {
  return HostPathOfDrivePath(path, host_folders_);
}

Result<Text> MemoryFileServices::DrivePathOfHost(std::string_view host_path) {
  return DrivePathOfHostPath(host_path, host_folders_);
}

Result<std::string> MemoryFileServices::ReadSmallHostFile(
    const std::string& host_path, std::size_t largest,
    std::chrono::steady_clock::time_point deadline, std::stop_token stop) {
  // Cancellation is tested before the deadline, so a request that is both stopped and late reports
  // ECANCELED.
  if (stop.stop_requested()) return Failure{FsStatus::Failed, ECANCELED};
  if (std::chrono::steady_clock::now() >= deadline) return Failure{FsStatus::Failed, ETIMEDOUT};
  const Result<Text> path = DrivePathOfHostPath(host_path, host_folders_);
  // Looks the file up by exact spelling, past the ready flag and planted failures, and records
  // nothing.
  const MemoryEntry* entry = path.Ok() ? ExactEntry(*path) : nullptr;
  if (entry == nullptr || entry->directory) return Failure{FsStatus::NotFound};
  // The limit is inclusive: with largest at 10, a file of 10 bytes is returned and one of 11 gives
  // EFBIG.
  if (entry->content.size() > largest) return Failure{FsStatus::Failed, EFBIG};
  return entry->content;
}

NamedFolder MemoryFileServices::FolderNamed(const std::string& given) {
  if (IsDrivePathNamed(given)) {
    return FolderOfDrivePath(*this, FromHostBytes(given));
  }
  // What is neither a drive path nor an absolute host path is refused, as there is no host working
  // directory to resolve it against.
  if (!given.starts_with('/')) {
    return {std::nullopt, FolderProblem::NoSuchEntry};
  }
  const Result<Text> drive_path = DrivePathOfHostPath(given, host_folders_);
  if (!drive_path.Ok()) {
    return {std::nullopt, FolderProblem::OnNoDrive};
  }
  AbsolutePath place = *Resolve(*drive_path);
  FolderProblem problem = FolderProblem::None;
  // Host paths are matched by exact letter case, unlike drive paths, so this check comes before
  // the more lenient ResolveDirectory.
  if (ExactDirectory(place) == nullptr) {
    if (ExactEntry(*drive_path) == nullptr) {
      return {std::nullopt, FolderProblem::NoSuchEntry};
    }
    // An entry that is not a directory is a file, so its parent is offered along with the problem:
    // /D/Docs/a.txt leads to Docs on D with NotADirectory.
    problem = FolderProblem::NotADirectory;
    place = ParentOf(place);
  }
  // Asking through the service lets a drive that is not ready or a planted failure come out as
  // CannotOpen, and leaves a ResolveDirectory call in the record.
  Result<Text> directory = ResolveDirectory(FormatDosPath(place));
  if (!directory.Ok()) {
    return {std::nullopt, FolderProblem::CannotOpen};
  }
  return {std::move(*directory), problem};
}

}  // namespace quillmoor
