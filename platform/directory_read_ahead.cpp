#include "platform/directory_read_ahead.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/errno_status.h"
#include "platform/signal_free_thread.h"

namespace quillmoor {

namespace {

// The bytes of one call, as many as the C library's own reading asks for:
// a share answers a call with as many requests as before.
constexpr std::size_t kWindowBytes = 32768;
// The largest entry a call gives: its header and a name of 255 bytes,
// rounded up to eight. A window filled to less than that from its end was
// cut short by its size, not by the directory's end.
constexpr std::size_t kLargestEntry = 280;
// Windows read and not yet visited, at most: the visits keep up with the
// kernel, so a few let it read on while one is visited.
constexpr std::size_t kWindowsAhead = 8;

struct Window {
  alignas(dirent64) std::array<char, kWindowBytes> bytes;
  ssize_t got = 0;  // what the call gave; -1 when it failed
  int error = 0;    // the call's errno when it failed
};

void ReadInto(int dir_fd, Window& window) {
  do {
    window.got = ::getdents64(dir_fd, window.bytes.data(), window.bytes.size());
  } while (window.got < 0 && errno == EINTR);
  window.error = window.got < 0 ? errno : 0;
}

void VisitEntries(const Window& window, const std::function<void(const dirent64&)>& visit) {
  for (ssize_t at = 0; at < window.got;) {
    const auto* entry = reinterpret_cast<const dirent64*>(window.bytes.data() + at);
    at += entry->d_reclen;
    visit(*entry);
  }
}

// The windows after the first, read in turn on a thread of its own and
// taken in the same order.
class WindowsReadAhead {
 public:
  explicit WindowsReadAhead(int dir_fd)
      : dir_fd_(dir_fd), reader_(SignalFreeThread([this] { ReadAll(); })) {}

  ~WindowsReadAhead() {
    // A caller that leaves early stops the reader at its next window.
    {
      const std::lock_guard lock(mutex_);
      left_ = true;
    }
    room_.notify_one();
    reader_.join();
  }
  WindowsReadAhead(const WindowsReadAhead&) = delete;
  WindowsReadAhead& operator=(const WindowsReadAhead&) = delete;

  // The next window, once it is read; it stays the caller's until Done.
  const Window& Next() {
    std::unique_lock lock(mutex_);
    read_.wait(lock, [this] { return windows_read_ > windows_taken_; });
    return windows_[windows_taken_ % kWindowsAhead];
  }

  void Done() {
    {
      const std::lock_guard lock(mutex_);
      ++windows_taken_;
    }
    room_.notify_one();
  }

 private:
  void ReadAll() {
    for (std::size_t next = 0;; ++next) {
      {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return left_ || next - windows_taken_ < kWindowsAhead; });
        if (left_) return;
      }
      Window& window = windows_[next % kWindowsAhead];
      ReadInto(dir_fd_, window);
      {
        const std::lock_guard lock(mutex_);
        windows_read_ = next + 1;
      }
      read_.notify_one();
      if (window.got <= 0) return;
    }
  }

  const int dir_fd_;
  std::array<Window, kWindowsAhead> windows_;
  std::mutex mutex_;              // the counts and `left_`
  std::condition_variable read_;  // a window was read
  std::condition_variable room_;  // a window was visited, or the caller left
  std::size_t windows_read_ = 0;
  std::size_t windows_taken_ = 0;
  bool left_ = false;
  std::thread reader_;  // last: starts when the rest is ready
};

}  // namespace

Result<> ReadDirectoryAhead(int dir_fd, const std::function<void(const dirent64& entry)>& visit) {
  // Most directories take one call: read on this thread, no other made.
  Window first;
  ReadInto(dir_fd, first);
  if (first.got < 0) return HostFailure(first.error);
  std::unique_ptr<WindowsReadAhead> ahead;
  if (static_cast<std::size_t>(first.got) > kWindowBytes - kLargestEntry) {
    try {
      ahead = std::make_unique<WindowsReadAhead>(dir_fd);
    } catch (const std::system_error&) {
      // Without a thread the rest is read here, one window after another.
    }
  }
  VisitEntries(first, visit);
  if (first.got == 0) return {};
  for (;;) {
    const Window* window = &first;
    if (ahead) {
      window = &ahead->Next();
    } else {
      ReadInto(dir_fd, first);
    }
    if (window->got < 0) return HostFailure(window->error);
    if (window->got == 0) return {};
    VisitEntries(*window, visit);
    if (ahead) ahead->Done();
  }
}

}  // namespace quillmoor
