#pragma once

#include <chrono>
#include <string>

namespace quillmoor {

/// What a watched folder told since the last wait.
struct FolderNews {
  bool arrived = false;  // a file was made, written and closed, or renamed into it
  bool active = false;   // a file in it was written to or changed
  bool missed = false;   // the kernel's queue overflowed: anything may have happened
  bool gone = false;     // the folder was removed, moved away or its drive unmounted
  bool stopped = false;  // the wait was broken off by a signal
  [[nodiscard]] bool Any() const { return arrived || active || missed || gone; }
};

/// Hears what happens in one host folder through inotify, so that a watch
/// costs nothing while nothing happens. Only the folder itself is watched,
/// not the folders below it: a run moves files into those.
class DirectoryWatch {
 public:
  explicit DirectoryWatch(std::string folder);
  ~DirectoryWatch();
  DirectoryWatch(const DirectoryWatch&) = delete;
  DirectoryWatch& operator=(const DirectoryWatch&) = delete;

  /// Starts watching the folder afresh (after it came back); false when it
  /// cannot be watched now (missing, not a folder, no inotify).
  [[nodiscard]] bool Start();

  /// Waits up to `timeout` for something to happen, a negative timeout for
  /// ever, and tells all that happened meanwhile. A signal ends the wait.
  [[nodiscard]] FolderNews Wait(std::chrono::milliseconds timeout);

  /// Waits until the folder is there again: hears the folders above it and
  /// the mount table, never polls. false when a signal broke the wait off.
  [[nodiscard]] bool WaitForReturn();

 private:
  std::string folder_;
  int inotify_ = -1;
  int watch_ = -1;
};

}  // namespace quillmoor
