/*
 * Refuses a move while its source still seems to be written to. The file's times are compared
 * first, and the writer watch is started only for one that has been quiet. Other sources go on to
 * the forwarded move.
 */
#include "platform/settled_file_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "platform/system_calls.h"
#include "platform/writer_watch.h"

namespace quillmoor {

namespace {

bool ChangedWithin(const struct stat& info, std::chrono::seconds settle) {
  const auto at = [](const struct timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  };
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  // The ctime counts too, since a copy can set an old mtime but not an old ctime. With `settle` 5
  // s, a change 3 s ago gives true, and so does a time ahead of the clock.
  return at(now) - std::max(at(info.st_mtim), at(info.st_ctim)) < settle;
}

}  // namespace

bool StillArriving(const std::string& host_path, std::chrono::seconds settle) {
  SystemCalls& calls = HostSystemCalls();
  const Result<FileDescriptor> file =
      calls.OpenAt(AT_FDCWD, host_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
  if (!file.Ok()) return false;
  const Result<struct stat> info = calls.Fstat(file->Get());
  if (!info.Ok() || !S_ISREG(info->st_mode)) return false;
  if (ChangedWithin(*info, settle)) return true;
  return WriterWatch(calls, file->Get(), *info).Start().Status() == FsStatus::BeingWritten;
}

FsStatus SettledFileServices::Move(const Text& from, const Text& to) {
  if (const Result<std::string> host = HostPath(from); host.Ok() && StillArriving(*host, settle_)) {
    return FsStatus::BeingWritten;
  }
  return ForwardingDriveServices::Move(from, to);
}

}  // namespace quillmoor
