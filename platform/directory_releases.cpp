#include "platform/directory_releases.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace quillmoor {

namespace {

// Enough for the frees to overlap on a disk that is slow at them; more gain
// little.
constexpr int kClosers = 4;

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
  {
    const std::lock_guard lock(mutex_);
    to_close_.push_back(fd);
  }
  arrived_.notify_one();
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
    arrived_.wait(lock, [this] { return ending_ || !to_close_.empty(); });
    if (to_close_.empty()) return;
    const int fd = to_close_.back();
    to_close_.pop_back();
    lock.unlock();
    // What the close says changes nothing: the directory is gone already.
    (void)::close(fd);
    lock.lock();
  }
}

}  // namespace quillmoor
