#include "platform/writer_watch.h"

#include <fcntl.h>

#include <cerrno>

namespace quillmoor {

namespace {

constexpr Failure kBeingWritten{FsStatus::BeingWritten};

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

Result<> WriterWatch::Start() {
  const Result<> leased = calls_.TakeReadLease(fd_);
  if (leased.Error() == EAGAIN) return kBeingWritten;
  // No lease on this file system or for this user: the size and times must
  // do.
  leased_ = leased.Ok();
  return {};
}

Result<> WriterWatch::NoWriterCame() const {
  if (leased_) {
    const Result<bool> unbroken = calls_.LeaseUnbroken(fd_);
    if (!unbroken.Ok()) return unbroken.Fault();
    return *unbroken ? Result<>() : kBeingWritten;
  }
  const Result<struct stat> now = calls_.Fstat(fd_);
  if (!now.Ok()) return now.Fault();
  return AsItWas(*now) ? Result<>() : kBeingWritten;
}

Result<> WriterWatch::SourceAsItWas(int dir_fd, const char* name) const {
  if (const Result<> unwritten = NoWriterCame(); !unwritten.Ok()) return unwritten;
  // By its name, since a program that saves by renaming a new file over the
  // old one leaves the open source as it was.
  const Result<struct stat> named = calls_.FstatAt(dir_fd, name, AT_SYMLINK_NOFOLLOW);
  if (!named.Ok()) return named.Fault();
  return AsItWas(*named) ? Result<>() : kBeingWritten;
}

bool WriterWatch::AsItWas(const struct stat& now) const {
  return now.st_dev == info_.st_dev && now.st_ino == info_.st_ino && now.st_size == info_.st_size &&
         SameTime(now.st_mtim, info_.st_mtim) && SameTime(now.st_ctim, info_.st_ctim);
}

}  // namespace quillmoor
