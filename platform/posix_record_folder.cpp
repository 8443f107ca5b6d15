#include "platform/posix_record_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/errno_status.h"
#include "platform/user_account.h"

namespace quillmoor {

namespace {

constexpr char kRecordPrefix[] = "go-";
constexpr char kWatchRecordPrefix[] = "watch-";
constexpr char kRecordSuffix[] = ".txt";
constexpr char kPartPrefix[] = ".go-";
constexpr char kPartSuffix[] = ".part";
constexpr char kStateBelowHome[] = "/.local/state/Quillmoor";
constexpr int kNameAttempts = 100;
// Larger than the record of a GO over the largest directory the program can
// list: some hundred thousand moves, each of two names of at most 255 bytes
// written out byte by byte.
constexpr std::uintmax_t kLargestRecord = std::uintmax_t{256} << 20;
// Longer than any line of a record: a host folder of the longest path, or a
// move of two of the longest names, each byte written out as four.
constexpr std::size_t kLongestLine = std::size_t{64} << 10;
// How much of a new record is gathered before it is written.
constexpr std::size_t kWrittenBlock = std::size_t{64} << 10;

// What stands between `prefix` and `suffix` when they begin and end `name`
// with something between them; nullopt otherwise.
std::optional<std::string_view> Between(std::string_view name, std::string_view prefix,
                                        std::string_view suffix) {
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return std::nullopt;
  }
  return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
}

// The number that `text` is, whole, within the range of `Number`.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

const char* PrefixOf(RecordKind kind) {
  return kind == RecordKind::Watch ? kWatchRecordPrefix : kRecordPrefix;
}

// The number of a record's name, "go-N.txt" or "watch-N.txt" (one count for
// both); nullopt for any other name.
std::optional<unsigned long long> RecordNumber(std::string_view name) {
  for (const RecordKind kind : {RecordKind::Go, RecordKind::Watch}) {
    const std::optional<std::string_view> digits = Between(name, PrefixOf(kind), kRecordSuffix);
    if (!digits) continue;
    if (digits->size() > 1 && digits->front() == '0') return std::nullopt;
    return WholeNumber<unsigned long long>(*digits);
  }
  return std::nullopt;
}

std::string RecordName(unsigned long long number, RecordKind kind) {
  return PrefixOf(kind) + std::to_string(number) + kRecordSuffix;
}

// Whether `name` is that of a record being written, ".go-PID.part".
bool IsPartName(std::string_view name) {
  const std::optional<std::string_view> pid = Between(name, kPartPrefix, kPartSuffix);
  return pid && WholeNumber<pid_t>(*pid);
}

// A state folder that is no directory, or a link in its place, is none to
// keep records in.
Failure FolderFailure(Failure failure) {
  if (failure.error == ENOTDIR || failure.error == ELOOP) {
    failure.status = FsStatus::NoTargetDirectory;
  }
  return failure;
}

}  // namespace

std::optional<std::string> UserRecordFolder() {
  std::optional<std::string> state;
  if (const char* home = std::getenv("XDG_STATE_HOME")) state = std::string(home) + "/Quillmoor";
  // None is the user's: the first is refused when a GO opens it, and says why.
  const std::optional<UserPlace> place = ChosenUserPlace(state, kStateBelowHome);
  if (!place) return std::nullopt;
  return place->path;
}

PosixRecordFolder::PosixRecordFolder(std::string path, SystemCalls& calls, uid_t user)
    : path_(std::move(path)), calls_(calls), user_(user) {}

Result<FileDescriptor> PosixRecordFolder::OpenFolder(bool make) {
  if (make) {
    // Each folder on the way, the state folder last; those already there
    // stay as they are. None is made in a folder of another user.
    uid_t above_owner = 0;
    for (std::size_t slash = path_.find('/', 1);; slash = path_.find('/', slash + 1)) {
      const std::string prefix = path_.substr(0, slash);
      const Result<struct stat> there = calls_.FstatAt(AT_FDCWD, prefix.c_str(), 0);
      if (there.Ok()) {
        above_owner = there->st_uid;
      } else if (there.Error() != ENOENT) {
        return there.Fault();
      } else if (!MayMakeInFolderOf(above_owner, user_)) {
        return Failure{FsStatus::NoPermission, EPERM};
      } else {
        const Result<> made = calls_.MkdirAt(AT_FDCWD, prefix.c_str(), 0700);
        if (!made.Ok() && made.Error() != EEXIST) return made.Fault();
        above_owner = user_;
        // Made meanwhile by someone else: its owner counts.
        if (!made.Ok()) {
          const Result<struct stat> made_there = calls_.FstatAt(AT_FDCWD, prefix.c_str(), 0);
          if (!made_there.Ok()) return made_there.Fault();
          above_owner = made_there->st_uid;
        }
      }
      if (slash == std::string::npos) break;
    }
  }
  Result<FileDescriptor> folder =
      calls_.OpenAt(AT_FDCWD, path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
  if (!folder.Ok()) return folder;
  const Result<struct stat> info = calls_.Fstat(folder->Get());
  if (!info.Ok()) return info.Fault();
  if (info->st_uid != user_) return Failure{FsStatus::NoPermission, EPERM};
  if ((info->st_mode & (S_IWGRP | S_IWOTH)) != 0) return Failure{FsStatus::NoPermission, 0};
  return folder;
}

Result<FileDescriptor> PosixRecordFolder::OpenRecord(int folder_fd, const std::string& name,
                                                     int flags) {
  if (!RecordNumber(name)) return Failure{FsStatus::BadName, 0};
  Result<FileDescriptor> record =
      calls_.OpenAt(folder_fd, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
  if (!record.Ok()) return record;
  const Result<struct stat> info = calls_.Fstat(record->Get());
  if (!info.Ok()) return info.Fault();
  if (!S_ISREG(info->st_mode)) return Failure{FsStatus::NotFound, 0};
  if (info->st_uid != user_) return Failure{FsStatus::NoPermission, EPERM};
  if ((info->st_mode & (S_IWGRP | S_IWOTH)) != 0) return Failure{FsStatus::NoPermission, 0};
  return record;
}

std::vector<std::string> PosixRecordFolder::Entries(int folder_fd) {
  std::vector<std::string> entries;
  (void)calls_.ReadDirectory(folder_fd,
                             [&](const char* name, unsigned char) { entries.emplace_back(name); });
  return entries;
}

void PosixRecordFolder::ClearAbandoned(int folder_fd, const std::vector<std::string>& entries) {
  // Its writer holds a record being written locked until it has its name;
  // one that nobody holds was cut short.
  for (const std::string& name : entries) {
    if (!IsPartName(name)) continue;
    const Result<FileDescriptor> part =
        calls_.OpenAt(folder_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (part.Ok() && calls_.Flock(part->Get(), LOCK_EX | LOCK_NB).Ok()) {
      (void)calls_.UnlinkAt(folder_fd, name.c_str(), 0);
    }
  }
}

Result<std::string> PosixRecordFolder::Create(const TextWriter& write, RecordKind kind) {
  const Result<FileDescriptor> folder = OpenFolder(true);
  if (!folder.Ok()) return FolderFailure(folder.Fault());
  const int folder_fd = folder->Get();
  const std::vector<std::string> entries = Entries(folder_fd);
  ClearAbandoned(folder_fd, entries);

  const std::string part = kPartPrefix + std::to_string(getpid()) + kPartSuffix;
  const auto fail = [&](Failure failure) -> Result<std::string> {
    (void)calls_.UnlinkAt(folder_fd, part.c_str(), 0);
    return FolderFailure(failure);
  };
  // Held open, and so locked, until the record has its name.
  Result<FileDescriptor> file = calls_.OpenAt(
      folder_fd, part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (!file.Ok()) return fail(file.Fault());
  if (const Result<> locked = calls_.Flock(file->Get(), LOCK_EX | LOCK_NB); !locked.Ok()) {
    return fail(locked.Fault());
  }
  // Written a block at a time; after a failed write the rest is let go.
  std::string block;
  Result<> written;
  write([&](std::string_view piece) {
    if (!written.Ok()) return;
    block += piece;
    if (block.size() < kWrittenBlock) return;
    written = WriteAll(calls_, file->Get(), block);
    block.clear();
  });
  if (written.Ok()) written = WriteAll(calls_, file->Get(), block);
  if (!written.Ok()) return fail(written.Fault());
  if (const Result<> flushed = calls_.Fsync(file->Get()); !flushed.Ok()) {
    return fail(flushed.Fault());
  }

  unsigned long long newest = 0;
  for (const std::string& name : entries) newest = std::max(newest, RecordNumber(name).value_or(0));
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    const std::string name = RecordName(newest + attempt, kind);
    // Never over a record that another run of the program placed meanwhile.
    Result<> placed =
        calls_.RenameAt2(folder_fd, part.c_str(), folder_fd, name.c_str(), RENAME_NOREPLACE);
    if (!placed.Ok() && (placed.Error() == EINVAL || placed.Error() == ENOSYS)) {
      placed = calls_.LinkAt(folder_fd, part.c_str(), folder_fd, name.c_str());
      if (placed.Ok()) (void)calls_.UnlinkAt(folder_fd, part.c_str(), 0);
    }
    if (placed.Error() == EEXIST) continue;
    if (!placed.Ok()) return fail(placed.Fault());
    if (const Result<> flushed = calls_.Fsync(folder_fd); !flushed.Ok()) {
      return fail(flushed.Fault());
    }
    return name;
  }
  return fail(HostFailure(EEXIST));
}

Result<> PosixRecordFolder::Append(const std::string& name, const std::string& text, bool flush) {
  if (appending_name_ != name || appending_.Get() < 0) {
    appending_ = FileDescriptor();
    appending_name_.clear();
    Result<FileDescriptor> folder = OpenFolder(false);
    if (!folder.Ok()) return folder.Fault();
    Result<FileDescriptor> record = OpenRecord(folder->Get(), name, O_WRONLY | O_APPEND);
    if (!record.Ok()) return record.Fault();
    appending_ = std::move(*record);
    appending_name_ = name;
  }
  if (const Result<> written = WriteAll(calls_, appending_.Get(), text); !written.Ok()) {
    return written;
  }
  if (!flush) return {};
  return calls_.Fsync(appending_.Get());
}

std::vector<std::string> PosixRecordFolder::Names() {
  std::vector<std::pair<unsigned long long, std::string>> numbered;
  if (const Result<FileDescriptor> folder = OpenFolder(false); folder.Ok()) {
    for (std::string& name : Entries(folder->Get())) {
      if (const std::optional<unsigned long long> number = RecordNumber(name)) {
        numbered.emplace_back(*number, std::move(name));
      }
    }
  }
  std::sort(numbered.begin(), numbered.end(), std::greater<>());
  std::vector<std::string> names;
  for (auto& [number, name] : numbered) names.push_back(std::move(name));
  return names;
}

RecordKind PosixRecordFolder::KindOf(const std::string& name) {
  return name.starts_with(kWatchRecordPrefix) ? RecordKind::Watch : RecordKind::Go;
}

Result<> PosixRecordFolder::ReadLines(const std::string& name, const LineTaker& take) {
  const Result<FileDescriptor> folder = OpenFolder(false);
  if (!folder.Ok()) return Failure{FsStatus::NotReady, folder.Error()};
  const Result<FileDescriptor> record = OpenRecord(folder->Get(), name, O_RDONLY);
  if (!record.Ok()) {
    // Another user's record, or one open to others, says so; any other
    // refusal is of a file that cannot be read.
    const bool refused_by_layer = record.Status() == FsStatus::NoPermission &&
                                  (record.Error() == EPERM || record.Error() == 0);
    if (refused_by_layer) return record.Fault();
    return Failure{FsStatus::NotFound, record.Error()};
  }
  // What is larger than any record could be is refused before a byte of it
  // is read, and one that grows while it is read is held to the same bound.
  const Result<struct stat> info = calls_.Fstat(record->Get());
  if (!info.Ok()) return info.Fault();
  if (static_cast<std::uintmax_t>(info->st_size) > kLargestRecord) {
    return Failure{FsStatus::Failed, EFBIG};
  }
  // A block at a time; only the line it ends in is carried over to the next.
  try {
    constexpr std::size_t kBlock = 1 << 16;
    std::string bytes;
    std::uintmax_t read = 0;
    for (;;) {
      const std::size_t had = bytes.size();
      bytes.resize(had + kBlock);
      const Result<size_t> got = ReadFully(calls_, record->Get(), bytes.data() + had, kBlock);
      if (!got.Ok()) return got.Fault();
      bytes.resize(had + *got);
      read += *got;
      if (read > kLargestRecord) return Failure{FsStatus::Failed, EFBIG};
      std::string_view lines = bytes;
      for (std::size_t end = lines.find('\n'); end != std::string_view::npos;
           end = lines.find('\n')) {
        if (!take(lines.substr(0, end))) return {};
        lines.remove_prefix(end + 1);
      }
      if (lines.size() > kLongestLine) return Failure{FsStatus::Failed, EFBIG};
      bytes.erase(0, bytes.size() - lines.size());
      if (*got < kBlock) return {};
    }
  } catch (const std::bad_alloc&) {
    return Failure{FsStatus::Failed, ENOMEM};
  }
}

void PosixRecordFolder::Remove(const std::string& name) {
  if (!RecordNumber(name)) return;
  if (name == appending_name_) {
    appending_ = FileDescriptor();
    appending_name_.clear();
  }
  if (const Result<FileDescriptor> folder = OpenFolder(false); folder.Ok()) {
    (void)calls_.UnlinkAt(folder->Get(), name.c_str(), 0);
  }
}

std::optional<UndoFault> PosixRecordFolder::Refusal() {
  const Result<FileDescriptor> folder = OpenFolder(false);
  if (folder.Status() == FsStatus::NoPermission && folder.Error() == 0) {
    return UndoFault{UndoReason::StateFolderOpen};
  }
  return std::nullopt;
}

}  // namespace quillmoor
