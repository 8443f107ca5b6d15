// Seeding and inspection of the in-memory disk, behind the services' back:
// exact names, nothing recorded, nothing failed.

#include <memory>

#include "core/host_text.h"
#include "tests/support/memory_file_services.h"
#include "tests/support/memory_paths.h"
#include "tests/support/seeding_fault.h"

namespace quillmoor {

using memory_paths::LowerCasedPath;
using memory_paths::ParentOf;

namespace {

// Given to files when they are first seeded; directories get a zero stamp, which Stamp does not
// show.
constexpr FileStamp kSeededStamp{1600000000, 0644};

}  // namespace

// Adding a letter again keeps the files already on the drive, but replaces its volume name and
// ready flag and puts its current directory back at the root.
void MemoryFileServices::AddDrive(char32_t letter, const Text& volume_name, bool ready) {
  letter = DriveLetterOf(Text{letter});
  Drive& drive = drives_[letter];
  drive.volume_name = volume_name;
  drive.ready = ready;
  drive.current = AbsolutePath{letter, {}};
  // Zero stands for no current drive yet, so the first drive added becomes the current one.
  if (current_drive_ == 0) current_drive_ = letter;
  // Has to come after the volume name is set, because SetHostFolder reads it back from the drive.
  SetHostFolder(letter, "/" + ToHostBytes(Text{letter}));
}

void MemoryFileServices::SetDriveReady(char32_t letter, bool ready) {
  const auto drive = drives_.find(DriveLetterOf(Text{letter}));
  if (drive == drives_.end()) {
    ReportSeedingFault("SetDriveReady: no drive " + ToHostBytes(Text{letter}));
    return;
  }
  drive->second.ready = ready;
}

// Parents that are missing are made as well, and a directory that already exists is no fault.
void MemoryFileServices::AddDirectory(const Text& path) {
  const std::optional<AbsolutePath> resolved = Resolve(path);
  if (!resolved || MakeExactDirectory(*resolved) == nullptr) {
    ReportSeedingFault("AddDirectory: cannot make " + ToHostBytes(path));
  }
}

void MemoryFileServices::AddFile(const Text& path, const std::string& content) {
  const std::optional<AbsolutePath> resolved = Resolve(path);
  // A drive root has no last component, so it cannot name a file and back() must not be called on
  // it.
  if (!resolved || resolved->components.empty()) {
    ReportSeedingFault("AddFile: no file name in " + ToHostBytes(path));
    return;
  }
  // The parent is written out as an absolute path, so resolving it a second time does not depend
  // on the current directory.
  AddFileNamed(FormatDosPath(ParentOf(*resolved)), resolved->components.back(), content);
}

// The name is stored as given and never parsed as a path, so a test can seed names that the
// services would refuse or hide.
void MemoryFileServices::AddFileNamed(const Text& directory, const Text& name,
                                      const std::string& content) {
  const std::optional<AbsolutePath> resolved = Resolve(directory);
  MemoryDirectory* parent = resolved ? MakeExactDirectory(*resolved) : nullptr;
  MemoryEntry* entry = parent ? parent->FindExact(name) : nullptr;
  if (parent == nullptr || (entry != nullptr && entry->directory)) {
    ReportSeedingFault("AddFile: cannot put " + ToHostBytes(name) + " into " +
                       ToHostBytes(directory));
    return;
  }
  // Seeding an existing file again changes its content but keeps its stamp, including one set by
  // SetStamp.
  if (entry == nullptr) entry = &parent->Add(name, MemoryEntry{{}, kSeededStamp, nullptr});
  entry->content = content;
}

void MemoryFileServices::SetStamp(const Text& path, const FileStamp& stamp) {
  const std::optional<AbsolutePath> resolved = Resolve(path);
  MemoryDirectory* parent =
      resolved && !resolved->components.empty() ? MakeExactDirectory(ParentOf(*resolved)) : nullptr;
  // A parent that is not null implies that the path resolved and has a last component, which makes
  // this access valid.
  MemoryEntry* entry = parent ? parent->FindExact(resolved->components.back()) : nullptr;
  if (entry == nullptr || entry->directory) {
    ReportSeedingFault("SetStamp: no file " + ToHostBytes(path));
    return;
  }
  entry->stamp = stamp;
}

void MemoryFileServices::SetProgramFolder(const Text& folder) { program_folder_ = folder; }

void MemoryFileServices::SetHostFolder(char32_t letter, const std::string& folder) {
  // Removing the old record first leaves one host folder per letter: after AddDrive has registered
  // /C, a later call for C replaces it. The drive must already exist, since at() throws for an
  // unknown letter.
  std::erase_if(host_folders_, [letter](const DriveRoot& drive) { return drive.letter == letter; });
  host_folders_.push_back({letter, folder, drives_.at(letter).volume_name});
}

// Unlike MakeDriveCurrent, this accepts a drive that is not ready.
void MemoryFileServices::SetCurrentDrive(char32_t letter) {
  letter = DriveLetterOf(Text{letter});
  if (!drives_.contains(letter)) {
    ReportSeedingFault("SetCurrentDrive: no drive " + ToHostBytes(Text{letter}));
    return;
  }
  current_drive_ = letter;
}

void MemoryFileServices::SetCurrentDirectory(const Text& path) {
  const std::optional<AbsolutePath> resolved = Resolve(path);
  // Goes through Reach, unlike the exact walks of the other seeding calls, so letter case is
  // ignored and a drive that is not ready is refused.
  const Reached reached = resolved ? Reach(*resolved) : Reached{FsStatus::BadName, nullptr, {}};
  if (reached.status != FsStatus::Ok) {
    ReportSeedingFault("SetCurrentDirectory: cannot reach " + ToHostBytes(path));
    return;
  }
  // Changes the current directory of the path's own drive, in the stored spelling; the current
  // drive stays as it was.
  drives_.at(resolved->drive).current = reached.stored;
}

void MemoryFileServices::FailOn(const Text& path, FsStatus status,
                                std::optional<FsOperation> only) {
  const std::optional<AbsolutePath> resolved = Resolve(path);
  if (!resolved) {
    ReportSeedingFault("FailOn: not a path: " + ToHostBytes(path));
    return;
  }
  // The path is lower-cased because Injected compares it that way, and it need not exist. A
  // relative path is fixed against the current directory of this moment. With no operation given,
  // the failure applies to any operation that checks this path.
  failures_.push_back(InjectedFailure{LowerCasedPath(*resolved), status, only});
}

bool MemoryFileServices::Exists(const Text& path) const {
  const std::optional<AbsolutePath> resolved = Resolve(path);
  // A root has no entry of its own in a parent, so it exists when its drive does, ready or not.
  if (resolved && resolved->components.empty()) return drives_.contains(resolved->drive);
  return ExactEntry(path) != nullptr;
}

std::optional<std::string> MemoryFileServices::Content(const Text& path) const {
  const MemoryEntry* entry = ExactEntry(path);
  if (entry == nullptr || entry->directory) return std::nullopt;
  return entry->content;
}

std::optional<FileStamp> MemoryFileServices::Stamp(const Text& path) const {
  const MemoryEntry* entry = ExactEntry(path);
  if (entry == nullptr || entry->directory) return std::nullopt;
  return entry->stamp;
}

std::vector<Text> MemoryFileServices::Entries(const Text& directory) const {
  std::vector<Text> names;
  const std::optional<AbsolutePath> resolved = Resolve(directory);
  const MemoryDirectory* found = resolved ? ExactDirectory(*resolved) : nullptr;
  if (found == nullptr) return names;
  // An empty prefix matches all names. Nothing is filtered by IsListedName, so names that the
  // listings leave out show up here.
  found->VisitWithPrefix(Text(),
                         [&names](const Text& name, const MemoryEntry&) { names.push_back(name); });
  return names;
}

// Built from the recorded calls, so seeded directories are absent, paths keep the caller's
// spelling, and a directory removed later is still reported.
std::vector<Text> MemoryFileServices::DirectoriesMade() const {
  std::vector<Text> made;
  for (const FsCall& call : calls_) {
    if (call.operation == FsOperation::MakeDirectory && call.status == FsStatus::Ok) {
      made.push_back(call.path);
    }
  }
  return made;
}

std::vector<std::pair<Text, Text>> MemoryFileServices::MovesDone() const {
  std::vector<std::pair<Text, Text>> moves;
  for (const FsCall& call : calls_) {
    // PutBack is recorded as an operation of its own and so does not count as a move here.
    if (call.operation == FsOperation::Move && call.status == FsStatus::Ok) {
      moves.emplace_back(call.path, call.target);
    }
  }
  return moves;
}

std::vector<Text> MemoryFileServices::ListingsStarted() const {
  std::vector<Text> patterns;
  for (const FsCall& call : calls_) {
    // The status is not looked at, so listings that failed to start are included.
    if (call.operation == FsOperation::StartListing) patterns.push_back(call.path);
  }
  return patterns;
}

// Ignores the ready flag and planted failures, and matches letter case: with Docs stored, docs
// gives null.
const MemoryDirectory* MemoryFileServices::ExactDirectory(const AbsolutePath& path) const {
  const auto drive = drives_.find(path.drive);
  if (drive == drives_.end()) return nullptr;
  const MemoryDirectory* directory = &drive->second.root;
  for (const Text& component : path.components) {
    const MemoryEntry* entry = directory->FindExact(component);
    if (entry == nullptr || !entry->directory) return nullptr;
    directory = entry->directory.get();
  }
  return directory;
}

const MemoryEntry* MemoryFileServices::ExactEntry(const Text& path) const {
  const std::optional<AbsolutePath> resolved = Resolve(path);
  if (!resolved || resolved->components.empty()) return nullptr;
  const MemoryDirectory* parent = ExactDirectory(ParentOf(*resolved));
  return parent ? parent->FindExact(resolved->components.back()) : nullptr;
}

// Null means an unknown drive or a file standing where a directory is needed. Nothing has been
// made in that case: a new directory is empty, so a file can only be met before the first one is
// added.
MemoryDirectory* MemoryFileServices::MakeExactDirectory(const AbsolutePath& path) {
  const auto drive = drives_.find(path.drive);
  if (drive == drives_.end()) return nullptr;
  MemoryDirectory* directory = &drive->second.root;
  for (const Text& component : path.components) {
    MemoryEntry* entry = directory->FindExact(component);
    if (entry == nullptr) {
      entry = &directory->Add(component, MemoryEntry{{}, {}, std::make_unique<MemoryDirectory>()});
    }
    if (!entry->directory) return nullptr;
    directory = entry->directory.get();
  }
  return directory;
}

}  // namespace quillmoor
