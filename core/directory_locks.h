#pragma once

#include <functional>
#include <memory>
#include <string>

namespace quillmoor {

/// A directory held by one run or one watch; the hold ends when it goes.
class DirectoryHold {
 public:
  virtual ~DirectoryHold() = default;
};

/// Keeps runs off each other's directory. Every run on a directory (a GO, an
/// Undo, a watch's run) holds it for the whole run, and a watch holds it as
/// watched for as long as it watches, so that a second watch refuses to
/// start. Abstract so the commands and the window can be tested over a
/// double; the real holds, which other processes see, live in platform/.
class DirectoryLocks {
 public:
  enum class Purpose { Run, Watch };

  virtual ~DirectoryLocks() = default;

  /// Holds the host folder `folder` (host bytes) for `purpose` unless another
  /// holds it so: the hold, or nullptr while another holds it. A folder that
  /// cannot be held at all (it is gone, or its file system keeps no locks)
  /// gets a hold that keeps nobody off: the run then meets the folder as it
  /// is, rather than waiting for ever.
  [[nodiscard]] virtual std::unique_ptr<DirectoryHold> TryHold(const std::string& folder,
                                                               Purpose purpose) = 0;
};

/// Holds `folder` for a run, waiting while another run holds it: asks
/// `keep_waiting` before each new try, a tenth of a second apart, and gives
/// nullptr once it answers false.
[[nodiscard]] std::unique_ptr<DirectoryHold> HoldForRun(DirectoryLocks& locks,
                                                        const std::string& folder,
                                                        const std::function<bool()>& keep_waiting);

}  // namespace quillmoor
