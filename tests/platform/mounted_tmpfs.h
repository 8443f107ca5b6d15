#pragma once

// A fresh tmpfs mounted on a folder, so that a directory below a folder on
// one file system lies on another: the sub-directory on a card or a share.

#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quillmoor {

class MountedTmpfs {
 public:
  // Creates `folder` and mounts a tmpfs on it; Why() says why it could not
  // (mounting asks for the superuser's rights).
  explicit MountedTmpfs(std::string folder) : folder_(std::move(folder)) {
    ::mkdir(folder_.c_str(), 0755);
    if (::mount("quillmoor-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64m") ==
        0) {
      mounted_ = true;
    } else {
      why_ = "no tmpfs could be mounted on " + folder_ + ": " + std::strerror(errno);
    }
  }
  ~MountedTmpfs() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  MountedTmpfs(const MountedTmpfs&) = delete;
  MountedTmpfs& operator=(const MountedTmpfs&) = delete;

  [[nodiscard]] bool Mounted() const { return mounted_; }
  [[nodiscard]] const std::string& Why() const { return why_; }

 private:
  std::string folder_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace quillmoor
