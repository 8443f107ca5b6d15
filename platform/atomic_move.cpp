#include "platform/atomic_move.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/errno_status.h"

namespace quillmoor {

namespace {

constexpr size_t kCopyBlock = 1 << 18;
constexpr int kTemporaryAttempts = 100;

bool AcrossDevices(const Result<>& renamed) { return renamed.Error() == EXDEV; }

// A file system that cannot rename without replacing (EINVAL, or ENOSYS from
// an old kernel) may still make hard links, which never replace either.
// Lacking those too, a check just before a plain rename is the best left.
Result<> RenameWithoutReplacing(SystemCalls& calls, int from_dir, const char* from, int to_dir,
                                const char* to) {
  const Result<> renamed = calls.RenameAt2(from_dir, from, to_dir, to, RENAME_NOREPLACE);
  if (renamed.Ok() || (renamed.Error() != EINVAL && renamed.Error() != ENOSYS)) {
    return renamed;
  }
  const Result<> linked = calls.LinkAt(from_dir, from, to_dir, to);
  if (linked.Ok()) {
    const Result<> unlinked = calls.UnlinkAt(from_dir, from, 0);
    if (!unlinked.Ok()) {
      (void)calls.UnlinkAt(to_dir, to, 0);  // the source is whole: take back the second name
    }
    return unlinked;
  }
  if (linked.Error() != EPERM && linked.Error() != EOPNOTSUPP && linked.Error() != EMLINK) {
    return linked;
  }
  const Result<struct stat> existing = calls.FstatAt(to_dir, to, AT_SYMLINK_NOFOLLOW);
  if (existing.Ok()) {
    return Failure{FsStatus::AlreadyExists};
  }
  if (existing.Error() != ENOENT) {
    return existing.Fault();
  }
  return calls.RenameAt(from_dir, from, to_dir, to);
}

Result<> CopyContent(SystemCalls& calls, int from_fd, int to_fd) {
  std::vector<char> buffer(kCopyBlock);
  for (;;) {
    const Result<size_t> got = ReadFully(calls, from_fd, buffer.data(), buffer.size());
    if (!got.Ok()) {
      return got.Fault();
    }
    const Result<> written = WriteAll(calls, to_fd, {buffer.data(), *got});
    if (!written.Ok() || *got < buffer.size()) {
      return written;  // a block not filled is the end of the file
    }
  }
}

// Writes the move's record beside the source, then creates the temporary
// copy it names, empty and open for writing.
Result<FileDescriptor> BeginCopy(SystemCalls& calls, int from_dir, int to_dir,
                                 const MoveIntent& intent, ScratchNames& names) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    names = NextScratchNames();
    const Result<> recorded = WriteRecord(calls, from_dir, names.record, intent);
    if (!recorded.Ok()) {
      if (recorded.Error() == EEXIST) continue;
      return recorded.Fault();
    }
    Result<FileDescriptor> copy =
        calls.OpenAt(to_dir, names.temporary.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (copy.Ok()) {
      return copy;
    }
    (void)calls.UnlinkAt(from_dir, names.record.c_str(), 0);
    if (copy.Error() != EEXIST) {
      return copy;
    }
  }
  return HostFailure(EEXIST);
}

// Writes the temporary copy, complete and flushed, with the source's
// permission bits and times, and closes it: a failed close can be the first
// news of a failed write.
Result<> FillTemporary(SystemCalls& calls, int from_fd, FileDescriptor to,
                       const struct stat& source) {
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  Result<> filled = CopyContent(calls, from_fd, to.Get());
  if (filled.Ok()) filled = calls.Fchmod(to.Get(), source.st_mode & 07777);
  if (filled.Ok()) filled = calls.Futimens(to.Get(), times);
  if (filled.Ok()) filled = calls.Fsync(to.Get());
  const Result<> closed = to.Close();
  return filled.Ok() ? closed : filled;
}

Result<> CopyAcross(SystemCalls& calls, int from_dir, const std::string& from, int to_dir,
                    const std::string& to_dir_path, const std::string& to) {
  Result<FileDescriptor> from_file =
      calls.OpenAt(from_dir, from.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0);
  if (!from_file.Ok()) {
    return from_file.Fault();
  }
  const Result<struct stat> source = calls.Fstat(from_file->Get());
  if (!source.Ok()) {
    return source.Fault();
  }
  if (!S_ISREG(source->st_mode)) {
    return Failure{FsStatus::NotFound};
  }
  const MoveIntent intent{
      from, to_dir_path, to, source->st_size, source->st_mtim.tv_sec, source->st_mtim.tv_nsec};
  ScratchNames scratch;
  Result<FileDescriptor> copy = BeginCopy(calls, from_dir, to_dir, intent, scratch);
  if (!copy.Ok()) {
    return copy.Fault();
  }
  const Result<> filled = FillTemporary(calls, from_file->Get(), std::move(*copy), *source);
  (void)from_file->Close();
  // Until the rename the source is the file and the record only names the
  // temporary, so both simply go; after it, the record goes only once a
  // single copy is left.
  const auto abandon = [&] {
    (void)calls.UnlinkAt(to_dir, scratch.temporary.c_str(), 0);
    (void)calls.UnlinkAt(from_dir, scratch.record.c_str(), 0);
  };
  if (!filled.Ok()) {
    abandon();
    return filled;
  }

  const Result<> renamed =
      RenameWithoutReplacing(calls, to_dir, scratch.temporary.c_str(), to_dir, to.c_str());
  if (!renamed.Ok()) {
    abandon();
    return renamed;
  }
  const auto take_back_copy = [&] {
    // The source is whole: drop the copy. Should that fail too, the record
    // stays, and the next read of the source directory leaves one of the two.
    if (calls.UnlinkAt(to_dir, to.c_str(), 0).Ok()) {
      (void)calls.UnlinkAt(from_dir, scratch.record.c_str(), 0);
    }
  };
  // The new name must be on disk before the old one goes; otherwise a crash
  // could leave the file under neither.
  if (const Result<> flushed = calls.Fsync(to_dir); !flushed.Ok()) {
    take_back_copy();
    return flushed;
  }
  if (const Result<> deleted = calls.UnlinkAt(from_dir, from.c_str(), 0);
      !deleted.Ok() && deleted.Error() != ENOENT) {
    take_back_copy();
    return deleted;
  }
  // ENOENT: another program deleted the source meanwhile, and the copy is
  // now the only one; it stays. The record goes once the source's deletion
  // is on disk; should that fail, it stays for the next read to clear.
  if (calls.Fsync(from_dir).Ok()) {
    (void)calls.UnlinkAt(from_dir, scratch.record.c_str(), 0);
  }
  return {};
}

}  // namespace

Result<> MoveFileWithoutReplacing(SystemCalls& calls, int from_dir, const std::string& from,
                                  int to_dir, const std::string& to_dir_path,
                                  const std::string& to) {
  const Result<> renamed =
      RenameWithoutReplacing(calls, from_dir, from.c_str(), to_dir, to.c_str());
  if (!AcrossDevices(renamed)) {
    return renamed;
  }
  return CopyAcross(calls, from_dir, from, to_dir, to_dir_path, to);
}

}  // namespace quillmoor
