#pragma once

#include <signal.h>

#include <thread>
#include <utility>

namespace quillmoor {

/// A thread that takes no signal, running `run`: signals stay with the
/// threads that handle them. Throws std::system_error, as std::thread does,
/// where no thread can be made.
template <class Run>
[[nodiscard]] std::thread SignalFreeThread(Run&& run) {
  sigset_t every_signal;
  sigset_t before;
  sigfillset(&every_signal);
  pthread_sigmask(SIG_BLOCK, &every_signal, &before);
  // The mask is put back however the making of the thread ends.
  struct MaskRestored {
    const sigset_t& before;
    ~MaskRestored() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
  } const restored{before};
  return std::thread(std::forward<Run>(run));
}

}  // namespace quillmoor
