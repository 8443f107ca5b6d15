#pragma once

// A folder mounted as a slow share by the slow-share file system, for the
// benchmarks and the tests: mounted on making, unmounted on going, and
// killable in between, as a share that goes away.

#include <sys/types.h>

#include <map>
#include <string>

namespace quillmoor {

/// Requests answered by kind ("LOOKUP", "RENAME", ...), and "answered" for
/// all of them; FORGET is told, never answered, and not in the sum.
using RequestCounts = std::map<std::string, unsigned long long>;

class SlowShareMount {
 public:
  /// Mounts `folder` at the existing empty folder `mount_point` through the
  /// file system's program `program`, each request answered after
  /// `delay_ms`. Why() says what failed when it is not mounted.
  SlowShareMount(std::string program, std::string folder, std::string mount_point,
                 double delay_ms = 1);
  ~SlowShareMount();
  SlowShareMount(const SlowShareMount&) = delete;
  SlowShareMount& operator=(const SlowShareMount&) = delete;

  [[nodiscard]] bool Mounted() const { return why_.empty(); }
  [[nodiscard]] const std::string& Why() const { return why_; }

  /// Unmounts and gives the requests the file system answered; empty when it
  /// was not running, or when a program still held a file of it, and the
  /// share was killed instead.
  RequestCounts Unmount();

  /// Kills the file system's process at once: the mount stays, and every
  /// request to it fails as to a share that cannot be reached.
  void Kill();

  /// After a kill, the share back: the dead mount detached and the folder
  /// mounted anew. Whether that worked.
  bool Remount();

 private:
  bool Mount();
  void Detach();

  std::string program_;
  std::string folder_;
  std::string mount_point_;
  double delay_ms_;
  pid_t pid_ = -1;
  int counts_fd_ = -1;  // the read end of the process's standard output
  std::string why_;
};

/// Why no slow share can be mounted here, or empty when one can.
[[nodiscard]] std::string WhySlowSharesCannotMount();

}  // namespace quillmoor
