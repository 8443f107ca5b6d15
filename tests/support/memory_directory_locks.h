#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "core/directory_locks.h"

namespace quillmoor {

/// Directory holds kept in memory: one holder per folder and purpose, as
/// the real locks keep them between processes, for the folders it was told
/// of; any other folder is missing and held by nobody.
class MemoryDirectoryLocks : public DirectoryLocks {
 public:
  void AddFolder(const std::string& folder) { folders_.insert(folder); }

  [[nodiscard]] std::unique_ptr<DirectoryHold> TryHold(const std::string& folder,
                                                       Purpose purpose) override {
    if (folders_.count(folder) == 0) return std::make_unique<DirectoryHold>();
    const Key key{folder, purpose};
    if (!held_.insert(key).second) return nullptr;
    return std::make_unique<Hold>(held_, key);
  }

  /// Whether someone holds `folder` for `purpose` now.
  [[nodiscard]] bool Held(const std::string& folder, Purpose purpose) const {
    return held_.count({folder, purpose}) > 0;
  }

 private:
  using Key = std::pair<std::string, Purpose>;

  class Hold : public DirectoryHold {
   public:
    Hold(std::set<Key>& held, Key key) : held_(held), key_(std::move(key)) {}
    ~Hold() override { held_.erase(key_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    std::set<Key>& held_;
    Key key_;
  };

  std::set<std::string> folders_;
  std::set<Key> held_;
};

}  // namespace quillmoor
