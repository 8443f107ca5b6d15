#include "platform/posix_file_services.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "core/host_text.h"
#include "core/letter_case.h"
#include "core/wildcard.h"
#include "platform/atomic_move.h"
#include "platform/failure_log.h"
#include "platform/host_paths.h"
#include "platform/names_looked_up_ahead.h"
#include "platform/parents_owner.h"
#include "platform/regular_file.h"

namespace quillmoor {

namespace {

using Look = KeptDirectories::Look;

// The folder that holds the host path `path`, which has a "/" in it.
std::string HostParent(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

}  // namespace

template <class T>
FsStatus PosixFileServices::Reported(std::string_view call, const Text& path, const Text& target,
                                     const Result<T>& result) {
  if (result.Error() != 0) {
    LogHostFailure(call, path, target, result.Error());
  }
  // The directories held open on a drive gone away answer nothing even once
  // it is back: the next step opens them anew.
  if (result.Status() == FsStatus::Unreachable) directories_.CloseAll();
  return result.Status();
}

PosixFileServices::PosixFileServices() : PosixFileServices(DrivesOfThisMachine()) {}

PosixFileServices::PosixFileServices(std::vector<DriveRoot> drives, SystemCalls& calls)
    : calls_(calls), drives_(std::move(drives)), directories_(calls_, drives_) {
  if (!drives_.empty()) {
    current_drive_ = drives_.front().letter;
  }
  const std::optional<std::string> working = calls_.WorkingDirectory();
  if (!working) {
    return;
  }
  if (Result<DrivePlace> place = PlaceOfHostPath(*working, drives_); place.Ok()) {
    current_drive_ = place->drive;
    current_directories_[place->drive] = std::move(place->components);
  }
}

PosixFileServices::~PosixFileServices() = default;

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

Result<AbsolutePath> PosixFileServices::AbsoluteDirectory(const Text& path) const {
  const std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed) {
    return Failure{FsStatus::BadName};
  }
  return Absolute(*parsed);
}

Result<AbsolutePath> PosixFileServices::QueriedDirectory(const Text& path) {
  directories_.CloseAll();
  return AbsoluteDirectory(path);
}

Result<NamedPath> PosixFileServices::Named(std::optional<EntryPath> split) const {
  if (!split) {
    return Failure{FsStatus::BadName};
  }
  return NamedPath{Absolute(split->directory), std::move(split->name), 0};
}

Result<NamedPath> PosixFileServices::NamedEntry(const Text& path) {
  NamedPath named;
  if (const FsStatus status = NamedEntryInto(path, named); status != FsStatus::Ok) {
    return Failure{status};
  }
  return named;
}

FsStatus PosixFileServices::NamedEntryInto(const Text& path, NamedPath& named) {
  return NamedInto(path, ResolvedDirectories::LastName::Entry, named);
}

FsStatus PosixFileServices::NamedInto(const Text& path, ResolvedDirectories::LastName last,
                                      NamedPath& named) {
  if (const std::optional<FsStatus> known = resolved_.FindInto(path, last, named)) {
    return *known;
  }
  Result<NamedPath> split = Named(
      last == ResolvedDirectories::LastName::Entry ? SplitEntryPath(path) : SplitLastName(path));
  if (!split.Ok()) {
    return split.Status();
  }
  resolved_.Keep(path, split->directory);
  named = std::move(*split);
  return FsStatus::Ok;
}

Result<KeptDirectories::WithNames> PosixFileServices::SourceFileOf(const NamedPath& source,
                                                                   DirectoryNames::Key& key,
                                                                   Text& on_disk) {
  // The names as known, without a look at the disk for each move: a file
  // another program took away since shows in the call's own failure, one it
  // put there in a look at the disk when the known names lack it.
  key.Assign(source.name);
  Result<KeptDirectories::WithNames> read =
      directories_.Read(source.directory, Look::AsKnown, source.taken_from);
  Result<EntryKind> kind = read.Ok() ? read->names->FindInto(key, on_disk) : read.Fault();
  if (read.Ok() && !kind.Ok()) {
    read = directories_.Read(source.directory, Look::AtDisk, source.taken_from);
    kind = read.Ok() ? read->names->FindInto(key, on_disk) : read.Fault();
  }
  if (!kind.Ok()) {
    return kind.Fault();
  }
  if (*kind != EntryKind::File) {
    return Failure{FsStatus::NotFound};  // not a plain file
  }
  // The name as it stands on disk is the one moved, and noted.
  if (!SameText(on_disk, source.name)) key.Assign(on_disk);
  return read;
}

template <class Visit>
Result<> PosixFileServices::VisitVisible(const AbsolutePath& path, Look look, EntryKind kind,
                                         const Text& lower_prefix, const Visit& visit) {
  const Result<KeptDirectories::WithNames> read = directories_.Read(path, look);
  if (!read.Ok()) {
    return read.Fault();
  }
  read->names->VisitWithPrefix(lower_prefix, kind, [&](const Text& name, std::string_view stored) {
    if (IsListedName(name)) visit(name, stored);
  });
  return {};
}

FsStatus PosixFileServices::MakeDriveCurrent(const Text& drive) {
  const DriveRoot* root = DriveOf(DriveLetterOf(drive));
  if (root == nullptr) {
    return FsStatus::NotFound;
  }
  if (const Result<> ready = CheckDriveReady(calls_, *root); !ready.Ok()) {
    return Reported("MakeDriveCurrent", drive, {}, ready);
  }
  current_drive_ = root->letter;
  return FsStatus::Ok;
}

FsStatus PosixFileServices::MakeDirectoryCurrent(const Text& path) {
  directories_.CloseAll();
  const Result<AbsolutePath> absolute = AbsoluteDirectory(path);
  if (!absolute.Ok()) {
    return absolute.Status();
  }
  const Result<const OpenDirectory*> directory = directories_.Open(*absolute);
  if (!directory.Ok()) {
    return Reported("MakeDirectoryCurrent", path, {}, directory);
  }
  const AbsolutePath& place = (*directory)->place;
  current_directories_[place.drive] = place.components;
  return FsStatus::Ok;
}

FsStatus PosixFileServices::StartListing(const Text& pattern) {
  // Each listing looks at the disk afresh: the directory's names are checked
  // against its stamp.
  return StartListingWith(pattern, Look::AtDisk);
}

FsStatus PosixFileServices::StartListingAgain(const Text& pattern) {
  return StartListingWith(pattern, Look::AsKnown);
}

FsStatus PosixFileServices::StartListingWith(const Text& pattern, Look look) {
  listing_names_.clear();
  listing_ends_.clear();
  listing_next_ = 0;
  directories_.KeepFew();
  // A run lists one directory root after root: its path is parsed once.
  NamedPath& split = listing_pattern_;
  if (const FsStatus named = NamedInto(pattern, ResolvedDirectories::LastName::Pattern, split);
      named != FsStatus::Ok) {
    return named;
  }
  const WildcardPattern wildcard(split.name);
  const Text prefix = LiteralPrefix(split.name);
  const auto keep = [this](std::string_view stored) {
    listing_names_ += stored;
    listing_ends_.push_back(static_cast<std::uint32_t>(listing_names_.size()));
  };
  if (!wildcard.IsPrefixOnly()) {
    const Result<> listed = VisitVisible(split.directory, look, EntryKind::File, prefix,
                                         [&](const Text& name, std::string_view stored) {
                                           if (wildcard.Matches(name)) keep(stored);
                                         });
    return Reported("StartListing", pattern, {}, listed);
  }
  // Every listed name with the prefix matches: none need be decoded here.
  const Result<KeptDirectories::WithNames> read = directories_.Read(split.directory, look);
  if (!read.Ok()) {
    return Reported("StartListing", pattern, {}, read);
  }
  // Room for every name once, so that a listing of a large directory is not
  // copied as it grows; a later listing finds the room already there.
  listing_names_.reserve(read->names->StoredBytes());
  listing_ends_.reserve(read->names->Count());
  read->names->AppendListedStored(prefix, EntryKind::File, listing_names_, listing_ends_);
  return FsStatus::Ok;
}

bool PosixFileServices::NextNameInto(Text& name) {
  if (listing_next_ >= listing_ends_.size()) {
    return false;
  }
  const size_t begin = listing_next_ == 0 ? 0 : listing_ends_[listing_next_ - 1];
  const size_t end = listing_ends_[listing_next_++];
  DirectoryNames::NameInto(std::string_view(listing_names_).substr(begin, end - begin), name);
  return true;
}

FsStatus PosixFileServices::MakeDirectory(const Text& path) {
  directories_.KeepFew();
  const Result<NamedPath> split = NamedEntry(path);
  if (!split.Ok()) {
    return split.Status();
  }
  // The names as known: an entry of the exact name that another program
  // made since shows in the call's own failure.
  const Result<KeptDirectories::WithNames> parent =
      directories_.Read(split->directory, Look::AsKnown);
  if (!parent.Ok()) {
    return Reported("MakeDirectory", path, {}, parent);
  }
  const ListingKey key = ListingKeyOf(split->name);
  if (parent->names->HasIgnoringCase(key)) {
    return FsStatus::AlreadyExists;
  }
  const int parent_fd = parent->directory->fd.Get();
  const std::string name = ToHostBytes(split->name);
  const Result<> made = calls_.MkdirAt(parent_fd, name.c_str(), 0777);
  if (!made.Ok()) {
    directories_.Names().Forget(parent->key);  // EEXIST: someone else made it meanwhile
    return Reported("MakeDirectory", path, {}, made);
  }
  parent->names->Add(key, EntryKind::Directory);
  directories_.Names().Changed(parent->key);
  // Made as it should be, but left root's: told, and the run goes on.
  if (const std::optional<DirectoryCache::Owner> owner =
          directories_.Names().OwnerOf(parent->key)) {
    const Result<> given = GiveParentsOwner(calls_, parent_fd, name, *owner);
    if (!given.Ok()) LogHostFailure("MakeDirectory", path, {}, given.Error());
  }
  AbsolutePath made_path = split->directory;
  made_path.components.push_back(split->name);
  directories_.KeepMade(made_path, *parent, split->name);
  return FsStatus::Ok;
}

FsStatus PosixFileServices::Move(const Text& from, const Text& to) {
  return MoveFile("Move", from, to, InTheWay::AnyLetterCase);
}

FsStatus PosixFileServices::PutBack(const Text& from, const Text& to) {
  return MoveFile("PutBack", from, to, InTheWay::ExactName);
}

void PosixFileServices::ExpectPutBacks(const Text& directory, const PackedTexts& names) {
  directories_.KeepFew();
  const Result<AbsolutePath> absolute = AbsoluteDirectory(directory);
  if (!absolute.Ok()) return;
  // A directory that does not open now makes each putting back fail, and
  // each says why.
  const Result<const OpenDirectory*> open = directories_.Open(*absolute);
  if (open.Ok()) LookUpNamesAhead((*open)->fd.Get(), names);
}

FsStatus PosixFileServices::MoveFile(std::string_view call, const Text& from, const Text& to,
                                     InTheWay in_the_way) {
  directories_.KeepFew();
  if (const FsStatus named = NamedEntryInto(from, move_.from); named != FsStatus::Ok) {
    return named;
  }
  if (const FsStatus named = NamedEntryInto(to, move_.to); named != FsStatus::Ok) {
    return named;
  }
  const Result<KeptDirectories::WithNames> from_read =
      SourceFileOf(move_.from, move_.from_key, move_.from_on_disk);
  if (!from_read.Ok()) {
    return Reported(call, from, to, from_read);
  }
  const Result<KeptDirectories::WithNames> to_read =
      directories_.Read(move_.to.directory, Look::AsKnown, move_.to.taken_from);
  if (!to_read.Ok()) {
    const FsStatus status = Reported(call, from, to, to_read);
    return status == FsStatus::NotFound ? FsStatus::NoTargetDirectory : status;
  }
  move_.to_key.Assign(move_.to.name);
  if (in_the_way == InTheWay::ExactName ? to_read->names->HasExactly(move_.to_key)
                                        : to_read->names->HasIgnoringCase(move_.to_key)) {
    return FsStatus::AlreadyExists;
  }
  const OpenDirectory& to_dir = *to_read->directory;
  move_.from_host.clear();
  AppendHostBytes(move_.from_host, move_.from_on_disk);
  move_.to_host.clear();
  AppendHostBytes(move_.to_host, move_.to.name);
  const Result<> moved = MoveFileWithoutReplacing(
      calls_, from_read->directory->fd.Get(), move_.from_host, to_dir.fd.Get(),
      [&] { return HostPathOf(*DriveOf(to_dir.place.drive), to_dir.place.components); },
      move_.to_host);
  NoteMove(moved.Status(), *from_read, move_.from_key, *to_read, move_.to_key);
  return Reported(call, from, to, moved);
}

void PosixFileServices::NoteMove(FsStatus moved, const KeptDirectories::WithNames& from,
                                 const DirectoryNames::Key& from_key,
                                 const KeptDirectories::WithNames& to,
                                 const DirectoryNames::Key& to_key) {
  DirectoryCache& names = directories_.Names();
  switch (moved) {
    case FsStatus::Ok:
      from.names->Remove(from_key);
      to.names->Add(to_key, EntryKind::File);
      names.Changed(from.key);
      names.Changed(to.key);
      break;
    case FsStatus::NotFound:  // another program took the source away
      names.Forget(from.key);
      break;
    case FsStatus::AlreadyExists:  // another program put a file at the target
      names.Forget(to.key);
      break;
    default:
      // Nothing changed but a temporary file and a record that came and went.
      names.Changed(from.key);
      names.Changed(to.key);
      break;
  }
}

FsStatus PosixFileServices::RemoveDirectory(const Text& path) {
  directories_.KeepFew();
  const Result<NamedPath> split = NamedEntry(path);
  if (!split.Ok()) {
    return split.Status();
  }
  // The names as known first, as a move takes them; where they lack the
  // directory, or the removal finds it gone, another program changed the
  // parent since, and a look at the disk settles it.
  const FsStatus removed = RemoveNamedDirectory(*split, Look::AsKnown);
  return removed == FsStatus::NotFound ? RemoveNamedDirectory(*split, Look::AtDisk) : removed;
}

FsStatus PosixFileServices::RemoveNamedDirectory(const NamedPath& path, Look look) {
  const Result<KeptDirectories::WithNames> parent = directories_.Read(path.directory, look);
  if (!parent.Ok()) {
    return parent.Status();
  }
  const Result<DirectoryNames::Entry> entry = parent->names->Find(ListingKeyOf(path.name));
  if (!entry.Ok()) {
    return entry.Status();
  }
  if (entry->kind != EntryKind::Directory) {
    return FsStatus::NotFound;  // a file or a link of that name stays
  }
  const ListingKey on_disk = ListingKeyOf(entry->name);
  const int parent_fd = parent->directory->fd.Get();
  const std::string host_name = ToHostBytes(on_disk.second);
  // Held over the removal, so that the directory's space is freed when the
  // releases let it go, not within the removal: the descriptor kept from the
  // moves out of it, or else one opened now; should none open, the removal
  // frees it.
  AbsolutePath removed_path = path.directory;
  removed_path.components.push_back(path.name);
  std::optional<FileDescriptor> held = directories_.LetGo(removed_path);
  if (!held) {
    Result<FileDescriptor> opened = calls_.OpenAt(parent_fd, host_name.c_str(),
                                                  O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (opened.Ok()) held = std::move(*opened);
  }
  // The host removes only an empty directory, so whatever appeared in it
  // meanwhile keeps it.
  const Result<> removed = calls_.UnlinkAt(parent_fd, host_name.c_str(), AT_REMOVEDIR);
  if (!removed.Ok()) {
    directories_.Names().Forget(parent->key);
    switch (removed.Error()) {
      case ENOTEMPTY:
      case EEXIST: return FsStatus::NotEmpty;
      case ENOTDIR: return FsStatus::NotFound;  // a file put in its place
      default: return removed.Status();
    }
  }
  if (held) releases_.Release(held->Release());
  parent->names->Remove(on_disk);
  directories_.Names().Changed(parent->key);
  return FsStatus::Ok;
}

std::vector<Text> PosixFileServices::DriveTexts() {
  std::vector<Text> texts;
  for (const DriveRoot& drive : drives_) {
    texts.push_back(FormatDriveText(drive.letter, drive.volume));
  }
  return texts;
}

char32_t PosixFileServices::CurrentDrive() { return current_drive_; }

Result<Text> PosixFileServices::CurrentDirectoryOf(const Text& drive) {
  directories_.CloseAll();
  const char32_t letter = DriveLetterOf(drive);
  if (DriveOf(letter) == nullptr) {
    return Failure{FsStatus::NotFound};
  }
  Result<const OpenDirectory*> directory = directories_.Open(CurrentDirectoryPath(letter));
  if (!directory.Ok() && directory.Status() != FsStatus::NotReady) {
    // The directory went away since it was made current: its drive's root
    // takes its place.
    current_directories_.erase(letter);
    directory = directories_.Open(CurrentDirectoryPath(letter));
  }
  if (!directory.Ok()) {
    (void)Reported("CurrentDirectoryOf", drive, {}, directory);
    return directory.Fault();
  }
  return FormatDosPath((*directory)->place);
}

Result<Text> PosixFileServices::ResolveDirectory(const Text& path) {
  const Result<AbsolutePath> absolute = QueriedDirectory(path);
  if (!absolute.Ok()) {
    return absolute.Fault();
  }
  const Result<const OpenDirectory*> directory = directories_.Open(*absolute);
  if (!directory.Ok()) {
    (void)Reported("ResolveDirectory", path, {}, directory);
    return directory.Fault();
  }
  return FormatDosPath((*directory)->place);
}

Result<std::vector<Text>> PosixFileServices::ListSubdirectories(const Text& directory) {
  const Result<AbsolutePath> absolute = QueriedDirectory(directory);
  if (!absolute.Ok()) {
    return absolute.Fault();
  }
  std::vector<Text> names;
  const Result<> listed =
      VisitVisible(*absolute, Look::AtDisk, EntryKind::Directory, Text(),
                   [&](const Text& name, std::string_view) { names.push_back(name); });
  if (!listed.Ok()) {
    (void)Reported("ListSubdirectories", directory, {}, listed);
    return listed.Fault();
  }
  return names;
}

Result<std::vector<Text>> PosixFileServices::ListMatchingFiles(const Text& directory,
                                                               const Text& patterns) {
  const Result<AbsolutePath> absolute = QueriedDirectory(directory);
  if (!absolute.Ok()) {
    return absolute.Fault();
  }
  // Each pattern is mapped to lower case once, not once for every name.
  const std::vector<Text> split = SplitWildcardList(patterns);
  const std::vector<WildcardPattern> wildcards(split.begin(), split.end());
  std::vector<Text> names;
  const Result<> listed = VisitVisible(*absolute, Look::AtDisk, EntryKind::File, Text(),
                                       [&](const Text& name, std::string_view) {
                                         if (MatchesAnyWildcard(name, wildcards))
                                           names.push_back(name);
                                       });
  if (!listed.Ok()) {
    (void)Reported("ListMatchingFiles", directory, patterns, listed);
    return listed.Fault();
  }
  return names;
}

Result<Text> PosixFileServices::ProgramFolder() {
  const Result<std::string> program = calls_.ReadLink("/proc/self/exe");
  if (!program.Ok()) {
    return program.Fault();
  }
  if (program->find('/') == std::string::npos) {
    return Failure{FsStatus::NotFound};
  }
  return DrivePathOfHostPath(HostParent(*program), drives_);
}

Result<std::string> PosixFileServices::HostPath(const Text& path) {
  return HostPathOfDrivePath(path, drives_);
}

Result<Text> PosixFileServices::DrivePathOfHost(std::string_view host_path) {
  return DrivePathOfHostPath(host_path, drives_);
}

Result<std::string> PosixFileServices::ReadSmallHostFile(
    const std::string& host_path, std::size_t largest,
    std::chrono::steady_clock::time_point deadline, std::stop_token stop) {
  return ReadSmallRegularFile(calls_, host_path, largest, deadline, stop);
}

NamedFolder PosixFileServices::FolderNamed(const std::string& given) {
  if (IsDrivePathNamed(given)) {
    return FolderOfDrivePath(*this, FromHostBytes(given));
  }
  if (given.empty()) {
    return {std::nullopt, FolderProblem::NoSuchEntry};
  }
  // The drives lead only through real directories, so the path is followed
  // through its links first.
  const Result<std::string> real = calls_.RealPath(given.c_str());
  if (!real.Ok()) {
    return real.Error() == ENOENT
               ? NamedFolder{std::nullopt, FolderProblem::NoSuchEntry}
               : NamedFolder{std::nullopt, FolderProblem::HostRefused, real.Error()};
  }
  const Result<struct stat> info = calls_.FstatAt(AT_FDCWD, real->c_str(), 0);
  if (!info.Ok()) {
    return {std::nullopt, FolderProblem::HostRefused, info.Error()};
  }
  const bool directory = S_ISDIR(info->st_mode);
  const Result<Text> drive_path =
      DrivePathOfHostPath(directory ? *real : HostParent(*real), drives_);
  if (!drive_path.Ok()) {
    return {std::nullopt, FolderProblem::OnNoDrive};
  }
  Result<Text> resolved = ResolveDirectory(*drive_path);
  if (!resolved.Ok()) {
    return {std::nullopt, FolderProblem::CannotOpen};
  }
  return {std::move(*resolved), directory ? FolderProblem::None : FolderProblem::NotADirectory};
}

}  // namespace quillmoor
