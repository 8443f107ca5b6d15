#include "platform/atomic_move.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/errno_status.h"
#include "platform/layer_warnings.h"
#include "platform/regular_file.h"
#include "platform/writer_watch.h"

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

// Copies block by block, and gives up at the first sign of a writer: what
// it writes would be missed, and the writer waits for the copy to let go.
Result<> CopyContent(SystemCalls& calls, int from_fd, int to_fd, const WriterWatch& watch) {
  std::vector<char> buffer(kCopyBlock);
  for (;;) {
    const Result<size_t> got = ReadFully(calls, from_fd, buffer.data(), buffer.size());
    if (!got.Ok()) {
      return got.Fault();
    }
    Result<> written = WriteAll(calls, to_fd, {buffer.data(), *got});
    if (written.Ok()) written = watch.NoWriterCame();
    if (!written.Ok() || *got < buffer.size()) {
      return written;  // a block not filled is the end of the file
    }
  }
}

// The scratch files of one move across file systems, held open and so
// locked until the move is done.
struct Scratch {
  ScratchNames names;
  FileDescriptor record;
  FileDescriptor copy;
};

// Writes the move's record beside the source, then creates the temporary
// copy it names, empty and open for writing.
Result<Scratch> BeginCopy(SystemCalls& calls, int from_dir, int to_dir, const MoveIntent& intent) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    Scratch scratch{NextScratchNames(), {}, {}};
    Result<FileDescriptor> record = WriteRecord(calls, from_dir, scratch.names.record, intent);
    if (!record.Ok()) {
      if (record.Error() == EEXIST) continue;
      return record.Fault();
    }
    Result<FileDescriptor> copy = CreateScratchFile(calls, to_dir, scratch.names.temporary);
    if (copy.Ok()) {
      scratch.record = std::move(*record);
      scratch.copy = std::move(*copy);
      return scratch;
    }
    (void)calls.UnlinkAt(from_dir, scratch.names.record.c_str(), 0);
    if (copy.Error() != EEXIST) {
      return copy.Fault();
    }
  }
  return HostFailure(EEXIST);
}

// Gives the copy the source's owner and group, where this user may.
void KeepOwner(SystemCalls& calls, int to_fd, const struct stat& source,
               std::vector<std::string>& not_kept) {
  const Result<struct stat> copy = calls.Fstat(to_fd);
  if (copy.Ok() && copy->st_uid == source.st_uid && copy->st_gid == source.st_gid) return;
  if (!calls.Fchown(to_fd, source.st_uid, source.st_gid).Ok()) not_kept.emplace_back("owner");
}

// Copies every extended attribute the target takes: tags and ratings
// (user.*), access control lists (system.posix_acl_access) and the rest.
void KeepAttributes(SystemCalls& calls, int from_fd, int to_fd,
                    std::vector<std::string>& not_kept) {
  const Result<std::string> names = calls.ListAttributes(from_fd);
  if (!names.Ok()) return;  // a file system without them has none to keep
  for (size_t start = 0; start < names->size();) {
    const std::string name = names->c_str() + start;
    start += name.size() + 1;
    const Result<std::string> value = calls.GetAttribute(from_fd, name.c_str());
    if (!value.Ok() && value.Error() == ENODATA) continue;  // gone meanwhile
    if (!value.Ok() || !calls.SetAttribute(to_fd, name.c_str(), *value).Ok()) {
      not_kept.push_back(name);
    }
  }
}

// Writes the temporary copy, complete and flushed, with the source's
// permission bits and times and what else of its metadata the target and
// this user's rights allow; `not_kept` names what they did not.
Result<> FillTemporary(SystemCalls& calls, int from_fd, int to_fd, const struct stat& source,
                       const WriterWatch& watch, std::vector<std::string>& not_kept) {
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  Result<> filled = CopyContent(calls, from_fd, to_fd, watch);
  if (!filled.Ok()) return filled;
  // The owner first, since a change of owner clears the set-id bits; the
  // mode last, since an access control list sets the mode too.
  KeepOwner(calls, to_fd, source, not_kept);
  KeepAttributes(calls, from_fd, to_fd, not_kept);
  filled = calls.Fchmod(to_fd, source.st_mode & 07777);
  if (filled.Ok()) filled = calls.Futimens(to_fd, times);
  if (filled.Ok()) filled = calls.Fsync(to_fd);
  return filled;
}

Result<> CopyAcross(SystemCalls& calls, int from_dir, const std::string& from, int to_dir,
                    const std::string& to_dir_path, const std::string& to) {
  Result<RegularFile> source = OpenRegularFile(calls, from_dir, from.c_str());
  if (!source.Ok()) {
    return source.Fault();
  }
  const struct stat& info = source->info;
  // A file that another program is still writing stays whole where it is.
  WriterWatch watch(calls, source->file.Get(), info);
  if (const Result<> unwritten = watch.Start(); !unwritten.Ok()) {
    return unwritten;
  }
  const MoveIntent intent{from,         to_dir_path,         to,
                          info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
  Result<Scratch> scratch = BeginCopy(calls, from_dir, to_dir, intent);
  if (!scratch.Ok()) {
    return scratch.Fault();
  }
  std::vector<std::string> not_kept;
  const Result<> filled =
      FillTemporary(calls, source->file.Get(), scratch->copy.Get(), info, watch, not_kept);
  const char* temporary = scratch->names.temporary.c_str();
  const char* record = scratch->names.record.c_str();
  // Until the rename the source is the file and the record only names the
  // temporary, so both simply go; after it, the record goes only once a
  // single copy is left.
  const auto abandon = [&] {
    (void)calls.UnlinkAt(to_dir, temporary, 0);
    (void)calls.UnlinkAt(from_dir, record, 0);
  };
  if (!filled.Ok()) {
    abandon();
    return filled;
  }

  const Result<> renamed = RenameWithoutReplacing(calls, to_dir, temporary, to_dir, to.c_str());
  if (!renamed.Ok()) {
    abandon();
    return renamed;
  }
  const auto take_back_copy = [&] {
    // The source is whole: drop the copy. Should that fail too, the record
    // stays, and the next read of the source directory leaves one of the two.
    if (calls.UnlinkAt(to_dir, to.c_str(), 0).Ok()) {
      (void)calls.UnlinkAt(from_dir, record, 0);
    }
  };
  // The copy is held, and so locked, until it has its name: a reader must not
  // take it for one a killed move left. A failed close can be the first news
  // of a failed write.
  if (const Result<> closed = scratch->copy.Close(); !closed.Ok()) {
    take_back_copy();
    return closed;
  }
  // The new name must be on disk before the old one goes; otherwise a crash
  // could leave the file under neither.
  if (const Result<> flushed = calls.Fsync(to_dir); !flushed.Ok()) {
    take_back_copy();
    return flushed;
  }
  // The source is held open until now, keeping the lease that shows a
  // writer; the last look is just before the deletion.
  if (const Result<> as_it_was = watch.SourceAsItWas(from_dir, from.c_str());
      !as_it_was.Ok() && as_it_was.Error() != ENOENT) {
    take_back_copy();
    return as_it_was;
  }
  (void)source->file.Close();
  if (const Result<> deleted = calls.UnlinkAt(from_dir, from.c_str(), 0);
      !deleted.Ok() && deleted.Error() != ENOENT) {
    take_back_copy();
    return deleted;
  }
  // ENOENT: another program deleted the source meanwhile, and the copy is
  // now the only one; it stays. The record goes once the source's deletion
  // is on disk; should that fail, it stays for the next read to clear.
  if (calls.Fsync(from_dir).Ok()) {
    (void)calls.UnlinkAt(from_dir, record, 0);
  }
  if (!not_kept.empty()) {
    std::string kept_not = not_kept.front();
    for (size_t i = 1; i < not_kept.size(); ++i) kept_not += ", " + not_kept[i];
    Warn("moved " + from + " to " + to_dir_path + "/" + to + " without keeping its " + kept_not);
  }
  return {};
}

}  // namespace

Result<> MoveFileWithoutReplacing(SystemCalls& calls, int from_dir, const std::string& from,
                                  int to_dir, const std::function<std::string()>& to_dir_path,
                                  const std::string& to) {
  const Result<> renamed =
      RenameWithoutReplacing(calls, from_dir, from.c_str(), to_dir, to.c_str());
  if (!AcrossDevices(renamed)) {
    return renamed;
  }
  return CopyAcross(calls, from_dir, from, to_dir, to_dir_path(), to);
}

}  // namespace quillmoor
