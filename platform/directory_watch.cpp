#include "platform/directory_watch.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/stop_signals.h"

namespace quillmoor {

namespace {

constexpr uint32_t kArrivals = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO;
constexpr uint32_t kActivity = IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_DELETE;
constexpr uint32_t kLeaving = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder above `path`, "/" above a name at the root.
std::string Parent(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return "/";
  return path.substr(0, slash);
}

// Adds the stop signals' descriptor to a wait, when there is one.
void AddStopSignals(std::vector<pollfd>& ready) {
  if (StopSignalDescriptor() >= 0) ready.push_back({StopSignalDescriptor(), POLLIN, 0});
}

// Whether a wait ended for a signal: broken off, or told by the descriptor
// of one that came before the wait began.
bool Signalled(int waited, const std::vector<pollfd>& ready, std::size_t stop_at) {
  if (waited < 0) return errno == EINTR;
  return stop_at < ready.size() && (ready[stop_at].revents & POLLIN) != 0;
}

// Reads every event waiting on `fd` into `news`; `watch` is the descriptor of
// the folder whose own events count, -1 to count any event as a sign.
void Drain(int fd, int watch, FolderNews& news) {
  alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if ((event->mask & IN_Q_OVERFLOW) != 0) news.missed = true;
      if (watch >= 0 && event->wd != watch) continue;
      if ((event->mask & kArrivals) != 0 && (event->mask & IN_ISDIR) == 0) news.arrived = true;
      if ((event->mask & kActivity) != 0) news.active = true;
      if ((event->mask & kLeaving) != 0) news.gone = true;
    }
  }
}

}  // namespace

DirectoryWatch::DirectoryWatch(std::string folder) : folder_(std::move(folder)) {}

DirectoryWatch::~DirectoryWatch() {
  if (inotify_ >= 0) ::close(inotify_);
}

bool DirectoryWatch::Start() {
  if (inotify_ >= 0) ::close(inotify_);
  watch_ = -1;
  inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify_ < 0) return false;
  watch_ = ::inotify_add_watch(inotify_, folder_.c_str(),
                               kArrivals | kActivity | kLeaving | IN_ONLYDIR | IN_DONT_FOLLOW);
  return watch_ >= 0;
}

FolderNews DirectoryWatch::Wait(std::chrono::milliseconds timeout) {
  FolderNews news;
  if (inotify_ < 0 || watch_ < 0) {
    news.gone = true;
    return news;
  }
  // A watch sleeps for hours between runs: what the last run freed goes
  // back to the system first.
  if (timeout.count() < 0) (void)::malloc_trim(0);
  std::vector<pollfd> ready{{inotify_, POLLIN, 0}};
  AddStopSignals(ready);
  const int waited = ::poll(ready.data(), ready.size(),
                            timeout.count() < 0 ? -1 : static_cast<int>(timeout.count()));
  news.stopped = Signalled(waited, ready, 1);
  if (waited > 0) Drain(inotify_, watch_, news);
  if (news.gone) watch_ = -1;
  return news;
}

bool DirectoryWatch::WaitForReturn() {
  for (;;) {
    if (IsFolder(folder_)) return true;
    // The nearest folder above that is there tells of a name made in it; the
    // mount table tells of a drive mounted, both without polling.
    std::string above = Parent(folder_);
    while (above != "/" && !IsFolder(above)) above = Parent(above);
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return false;
    (void)::inotify_add_watch(fd, above.c_str(),
                              IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
    const int mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    // Looked at again once the watches are set, so nothing falls between.
    if (IsFolder(folder_)) {
      ::close(fd);
      if (mounts >= 0) ::close(mounts);
      return true;
    }
    std::vector<pollfd> ready{{fd, POLLIN, 0}};
    if (mounts >= 0) ready.push_back({mounts, POLLPRI, 0});
    const std::size_t stop_at = ready.size();
    AddStopSignals(ready);
    const int waited = ::poll(ready.data(), ready.size(), -1);
    const bool broken_off = Signalled(waited, ready, stop_at);
    ::close(fd);
    if (mounts >= 0) ::close(mounts);
    if (broken_off) return false;
  }
}

}  // namespace quillmoor
