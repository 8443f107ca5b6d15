#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/directory_locks.h"

namespace quillmoor {

/// Directory holds that every process of the machine sees. A run holds the
/// directory itself with flock. A watch holds a lock file named after the
/// directory's device and inode in `watch_folder` (the user's runtime
/// folder), since a second flock on the directory would shut out the
/// watch's own runs.
class PosixDirectoryLocks : public DirectoryLocks {
 public:
  explicit PosixDirectoryLocks(std::string watch_folder) : watch_folder_(std::move(watch_folder)) {}

  [[nodiscard]] std::unique_ptr<DirectoryHold> TryHold(const std::string& folder,
                                                       Purpose purpose) override;

 private:
  std::string watch_folder_;
};

/// Where a user's watches keep their lock files: $XDG_RUNTIME_DIR when it is
/// an absolute path, else the user's record folder (UserRecordFolder, as
/// `record_folder` gives it); of these only one the effective user may make
/// things in (see MayMakeAt); empty when there is none.
[[nodiscard]] std::string UserWatchLockFolder(const std::optional<std::string>& record_folder);

}  // namespace quillmoor
