#include "platform/directory_releases.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstddef>

namespace quillmoor {

namespace {

// Enough for the frees to overlap on a disk that is slow at them; more gain
// little.
constexpr int kClosers = 4;
// A closer is woken once this many wait, not for each: a wake costs the
// releasing thread a call to the host, and an Undo releases thousands. Those
// that wait meanwhile keep only their directories' space a little longer.
constexpr std::size_t kWakeAt = 8;

}  // namespace

DirectoryReleases::~DirectoryReleases() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  arrived_.notify_all();
  for (std::thread& closer : closers_) closer.join();
}

void DirectoryReleases::Release(int fd) {
  bool wake = false;
  {
    const std::lock_guard lock(mutex_);
    to_close_.push_back(fd);
    wake = to_close_.size() >= kWakeAt;
  }
  if (wake) arrived_.notify_one();
  if (!closers_.empty()) return;
  // Signals stay with the threads that asked for them: a closer takes none.
  sigset_t every_signal;
  sigset_t before;
  sigfillset(&every_signal);
  pthread_sigmask(SIG_BLOCK, &every_signal, &before);
  for (int k = 0; k < kClosers; ++k) closers_.emplace_back([this] { CloseAsTheyCome(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void DirectoryReleases::CloseAsTheyCome() {
  std::unique_lock lock(mutex_);
  for (;;) {
    arrived_.wait(lock, [this] { return ending_ || to_close_.size() >= kWakeAt; });
    // Awake, it closes until none waits; at the end every one is closed.
    while (!to_close_.empty()) {
      const int fd = to_close_.back();
      to_close_.pop_back();
      lock.unlock();
      // What the close says changes nothing: the directory is gone already.
      (void)::close(fd);
      lock.lock();
    }
    if (ending_) return;
  }
}

}  // namespace quillmoor
