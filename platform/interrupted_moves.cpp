#include "platform/interrupted_moves.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ostream>

#include "platform/errno_status.h"
#include "platform/regular_file.h"

namespace quillmoor {

namespace {

constexpr char kRecordSuffix[] = ".intent";
constexpr char kRecordHeader[] = "quillmoor move 1";
constexpr size_t kRecordFields = 7;
// A record holds two names and a path; anything longer is not one.
constexpr size_t kRecordLimit = size_t{64} * 1024;
constexpr size_t kCompareBlock = 1 << 16;

std::optional<std::int64_t> ParseNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int64_t> ParseDigits(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return ParseNumber(text);
}

// Whether a name is a scratch name ".quillmoor-move-<pid>-<serial>[.intent]",
// and if so whether it is a record.
struct ScratchName {
  bool record = false;
};
std::optional<ScratchName> ParseScratchName(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return std::nullopt;
  name.remove_prefix(std::strlen(kTemporaryPrefix));
  ScratchName scratch;
  scratch.record = name.ends_with(kRecordSuffix);
  if (scratch.record) name.remove_suffix(std::strlen(kRecordSuffix));
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos || !ParseDigits(name.substr(0, dash)) ||
      !ParseDigits(name.substr(dash + 1))) {
    return std::nullopt;
  }
  return scratch;
}

bool IsBareName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// A scratch file that is the running user's and that no writer holds, open
// and locked, so no writer can take it up while it is settled; nullopt when
// it must be left alone. A file planted by someone else must not make the
// layer delete anything.
std::optional<RegularFile> TakeAbandoned(SystemCalls& calls, int dir_fd, const std::string& name) {
  Result<RegularFile> scratch = OpenRegularFile(calls, dir_fd, name.c_str());
  if (!scratch.Ok() || scratch->info.st_uid != ::geteuid()) return std::nullopt;
  if (!calls.Flock(scratch->file.Get(), LOCK_EX | LOCK_NB).Ok()) return std::nullopt;
  // Another reader may have settled it, or its writer renamed it into place,
  // between the open and the lock.
  const Result<struct stat> named = calls.FstatAt(dir_fd, name.c_str(), AT_SYMLINK_NOFOLLOW);
  if (!named.Ok() || named->st_dev != scratch->info.st_dev ||
      named->st_ino != scratch->info.st_ino) {
    return std::nullopt;
  }
  return std::move(*scratch);
}

// The record's bytes; nullopt when it cannot be read, or is too long to be one.
std::optional<std::string> ReadRecordFile(SystemCalls& calls, const RegularFile& record) {
  if (static_cast<size_t>(record.info.st_size) > kRecordLimit) return std::nullopt;
  std::string bytes(static_cast<size_t>(record.info.st_size), '\0');
  const Result<size_t> got = ReadFully(calls, record.file.Get(), bytes.data(), bytes.size());
  if (!got.Ok()) return std::nullopt;
  bytes.resize(*got);
  return bytes;
}

// Whether two regular files hold the same bytes; nullopt when one cannot be
// read through.
std::optional<bool> SameContent(SystemCalls& calls, int a_dir, const std::string& a, int b_dir,
                                const std::string& b) {
  const Result<RegularFile> a_file = OpenRegularFile(calls, a_dir, a.c_str());
  if (!a_file.Ok()) return std::nullopt;
  const Result<RegularFile> b_file = OpenRegularFile(calls, b_dir, b.c_str());
  if (!b_file.Ok()) return std::nullopt;
  std::string a_block(kCompareBlock, '\0');
  std::string b_block(kCompareBlock, '\0');
  for (;;) {
    const Result<size_t> a_got =
        ReadFully(calls, a_file->file.Get(), a_block.data(), kCompareBlock);
    if (!a_got.Ok()) return std::nullopt;
    const Result<size_t> b_got =
        ReadFully(calls, b_file->file.Get(), b_block.data(), kCompareBlock);
    if (!b_got.Ok()) return std::nullopt;
    if (*a_got != *b_got || std::memcmp(a_block.data(), b_block.data(), *a_got) != 0) {
      return false;
    }
    if (*a_got < kCompareBlock) return true;
  }
}

bool Unlinked(SystemCalls& calls, int dir_fd, const std::string& name) {
  const Result<> unlinked = calls.UnlinkAt(dir_fd, name.c_str(), 0);
  return unlinked.Ok() || unlinked.Error() == ENOENT;
}

// Removes the temporary a record names, when it is there, ours and not held
// by a writer; anything else of that name stays.
bool UnlinkedTemporary(SystemCalls& calls, int dir_fd, const std::string& name) {
  const Result<struct stat> named = calls.FstatAt(dir_fd, name.c_str(), AT_SYMLINK_NOFOLLOW);
  if (!named.Ok()) return named.Error() == ENOENT;
  const std::optional<RegularFile> temporary = TakeAbandoned(calls, dir_fd, name);
  return !temporary || Unlinked(calls, dir_fd, name);
}

// Brings the source and the target of a record to one copy of the file;
// false when a step failed and the record must stay.
bool SettleAgainstTarget(SystemCalls& calls, int source_dir, const MoveIntent& intent,
                         int target_dir, const std::string& temporary, bool& changed) {
  // A target that is missing means the move never came as far as the rename.
  const Result<struct stat> target =
      calls.FstatAt(target_dir, intent.target.c_str(), AT_SYMLINK_NOFOLLOW);
  if (!target.Ok() && target.Error() != ENOENT) return false;
  if (target.Ok() && S_ISREG(target->st_mode) && target->st_size == intent.size) {
    // A source that is missing means the move had finished but for the record.
    const Result<struct stat> source =
        calls.FstatAt(source_dir, intent.source.c_str(), AT_SYMLINK_NOFOLLOW);
    if (!source.Ok() && source.Error() != ENOENT) return false;
    if (source.Ok() && S_ISREG(source->st_mode) && source->st_size == intent.size &&
        source->st_mtim.tv_sec == intent.modified_s &&
        source->st_mtim.tv_nsec == intent.modified_ns) {
      const std::optional<bool> same =
          SameContent(calls, source_dir, intent.source, target_dir, intent.target);
      if (!same) return false;
      if (*same) {
        // The new name must be on disk before the old one goes.
        if (!calls.Fsync(target_dir).Ok()) return false;
        if (!Unlinked(calls, source_dir, intent.source)) return false;
        changed = true;
        if (!calls.Fsync(source_dir).Ok()) return false;
      }
    }
  }
  return UnlinkedTemporary(calls, target_dir, temporary);
}

// Settles one record that no writer holds; false when it must stay.
bool SettleRecord(SystemCalls& calls, int dir_fd, const std::string& record,
                  const std::string& temporary, bool& changed) {
  const std::optional<RegularFile> held = TakeAbandoned(calls, dir_fd, record);
  if (!held) return false;
  const std::optional<std::string> text = ReadRecordFile(calls, *held);
  if (!text) return false;
  // A record cut off while it was written: nothing of the move happened yet,
  // since it is flushed before the copy begins.
  if (const std::optional<MoveIntent> intent = ParseRecord(*text)) {
    const Result<FileDescriptor> target_dir =
        calls.OpenAt(AT_FDCWD, intent->target_directory.c_str(),
                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (!target_dir.Ok()) {
      // No target directory any more: no copy there to settle with.
      const int error = target_dir.Error();
      if (error != ENOENT && error != ENOTDIR && error != ELOOP) return false;
    } else if (!SettleAgainstTarget(calls, dir_fd, *intent, target_dir->Get(), temporary,
                                    changed)) {
      return false;
    }
  }
  if (!Unlinked(calls, dir_fd, record)) return false;
  changed = true;
  return true;
}

// Removes a temporary whose writer is gone; true when it went.
bool ClearTemporary(SystemCalls& calls, int dir_fd, const std::string& name) {
  const std::optional<RegularFile> temporary = TakeAbandoned(calls, dir_fd, name);
  if (!temporary) return false;
  // The copy was cut short; the source it came from is still whole.
  return calls.UnlinkAt(dir_fd, name.c_str(), 0).Ok();
}

}  // namespace

ScratchNames NextScratchNames() {
  static std::atomic<unsigned> serial{0};
  ScratchNames names;
  names.temporary =
      std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  names.record = names.temporary + kRecordSuffix;
  return names;
}

void PrintTo(const MoveIntent& intent, std::ostream* out) {
  *out << intent.source << " -> " << intent.target_directory << "/" << intent.target << " ("
       << intent.size << " bytes, modified " << intent.modified_s << "." << intent.modified_ns
       << ")";
}

std::string RecordText(const MoveIntent& intent) {
  std::string text;
  for (const std::string& field :
       {std::string(kRecordHeader), intent.source, intent.target_directory, intent.target,
        std::to_string(intent.size), std::to_string(intent.modified_s),
        std::to_string(intent.modified_ns)}) {
    // No name or path holds a NUL byte, so it ends each field.
    text += field;
    text += '\0';
  }
  return text;
}

std::optional<MoveIntent> ParseRecord(std::string_view text) {
  std::vector<std::string> fields;
  while (!text.empty()) {
    const size_t end = text.find('\0');
    if (end == std::string_view::npos) return std::nullopt;  // cut off inside a field
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (fields.size() != kRecordFields || fields[0] != kRecordHeader) return std::nullopt;
  const std::optional<std::int64_t> size = ParseNumber(fields[4]);
  const std::optional<std::int64_t> modified_s = ParseNumber(fields[5]);
  const std::optional<std::int64_t> modified_ns = ParseNumber(fields[6]);
  if (!IsBareName(fields[1]) || !fields[2].starts_with('/') || !IsBareName(fields[3]) || !size ||
      *size < 0 || !modified_s || !modified_ns || *modified_ns < 0 || *modified_ns >= 1000000000) {
    return std::nullopt;
  }
  return MoveIntent{fields[1], fields[2], fields[3], *size, *modified_s, *modified_ns};
}

Result<FileDescriptor> CreateScratchFile(SystemCalls& calls, int dir_fd, const std::string& name) {
  Result<FileDescriptor> file = calls.OpenAt(
      dir_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (!file.Ok()) return file;
  // Until the lock is had, a reader may take the new file for one a killed
  // writer left, and clear it.
  const Result<> locked = calls.Flock(file->Get(), LOCK_EX | LOCK_NB);
  if (!locked.Ok()) {
    return locked.Error() == EWOULDBLOCK ? HostFailure(EEXIST) : locked.Fault();
  }
  const Result<struct stat> info = calls.Fstat(file->Get());
  if (!info.Ok()) return info.Fault();
  if (info->st_nlink == 0) return HostFailure(EEXIST);
  return file;
}

Result<FileDescriptor> WriteRecord(SystemCalls& calls, int dir_fd, const std::string& name,
                                   const MoveIntent& intent) {
  Result<FileDescriptor> file = CreateScratchFile(calls, dir_fd, name);
  if (!file.Ok()) return file;
  Result<> written = WriteAll(calls, file->Get(), RecordText(intent));
  if (written.Ok()) written = calls.Fsync(file->Get());
  if (written.Ok()) written = calls.Fsync(dir_fd);
  if (written.Ok()) return file;
  (void)calls.UnlinkAt(dir_fd, name.c_str(), 0);
  return written.Fault();
}

bool SettleInterruptedMoves(SystemCalls& calls, int dir_fd, const std::vector<std::string>& names) {
  bool changed = false;
  for (const std::string& name : names) {
    const std::optional<ScratchName> scratch = ParseScratchName(name);
    if (!scratch) continue;
    if (!scratch->record) {
      if (ClearTemporary(calls, dir_fd, name)) changed = true;
      continue;
    }
    const std::string temporary = name.substr(0, name.size() - std::strlen(kRecordSuffix));
    (void)SettleRecord(calls, dir_fd, name, temporary, changed);
  }
  return changed;
}

}  // namespace quillmoor
