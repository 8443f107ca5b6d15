#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace quillmoor {

/// Closes the descriptors of removed directories on a few threads of its
/// own. A file system frees a removed directory's space only once its last
/// descriptor is closed, and some free it slowly: a disk without a journal
/// that discards every freed block at once waits milliseconds for each. Let
/// go of here, the frees of the many directories an Undo removes overlap
/// instead of each waiting for the one before. What it holds is closed
/// before it goes.
class DirectoryReleases {
 public:
  DirectoryReleases() = default;
  ~DirectoryReleases();
  DirectoryReleases(const DirectoryReleases&) = delete;
  DirectoryReleases& operator=(const DirectoryReleases&) = delete;

  /// Takes over `fd`, held on a directory that is already gone by name.
  void Release(int fd);

 private:
  void CloseAsTheyCome();

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<int> to_close_;
  bool ending_ = false;
  std::vector<std::thread> closers_;  // started with the first release
};

}  // namespace quillmoor
