/*
 * Takes a run's hold on a folder, trying until it succeeds or the caller ends the wait.
 */
#include "core/directory_locks.h"

#include <chrono>
#include <thread>

namespace quillmoor {

std::unique_ptr<DirectoryHold> HoldForRun(DirectoryLocks& locks, const std::string& folder,
                                          const std::function<bool()>& keep_waiting) {
  constexpr std::chrono::milliseconds kTryInterval{100};
  for (;;) {
    std::unique_ptr<DirectoryHold> hold = locks.TryHold(folder, DirectoryLocks::Purpose::Run);
    if (hold != nullptr) return hold;
    // Asked only after a failed try, so one try is always made.
    if (!keep_waiting()) return nullptr;
    std::this_thread::sleep_for(kTryInterval);
  }
}

}  // namespace quillmoor
