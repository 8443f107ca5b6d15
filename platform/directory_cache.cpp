#include "platform/directory_cache.h"

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/interrupted_moves.h"

namespace quillmoor {

namespace {

// Enough for the chosen directory, its new sub-directories and a browse
// through a few dozen others, without holding every directory ever seen.
constexpr size_t kKeptDirectories = 48;

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::File;
  if (S_ISDIR(mode)) return EntryKind::Directory;
  return EntryKind::Other;
}

}  // namespace

Result<DirectoryCache::Stamp> DirectoryCache::StampOf(int dir_fd) {
  const Result<struct stat> info = calls_.Fstat(dir_fd);
  if (!info.Ok()) {
    return info.Fault();
  }
  return Stamp{info->st_dev,
               info->st_ino,
               info->st_mtim.tv_sec,
               info->st_mtim.tv_nsec,
               info->st_ctim.tv_sec,
               info->st_ctim.tv_nsec,
               Owner{info->st_uid, info->st_gid, info->st_mode},
               info->st_size,
               true};
}

Result<> DirectoryCache::Read(int dir_fd, const Stamp& stamp, DirectoryNames& names,
                              std::vector<std::string>& leftovers) {
  leftovers.clear();
  const std::size_t size = stamp.size > 0 ? static_cast<std::size_t>(stamp.size) : 0;
  const Result<> read = names.Refill(size, [&](const auto& add) {
    return calls_.ReadDirectory(dir_fd, [&](const char* raw, unsigned char type) {
      // Most names do not begin with a dot: one byte tells.
      if (raw[0] == kTemporaryPrefix[0] &&
          std::strncmp(raw, kTemporaryPrefix, sizeof kTemporaryPrefix - 1) == 0) {
        leftovers.emplace_back(raw);
      }
      EntryKind kind = EntryKind::Other;
      if (type == DT_REG) {
        kind = EntryKind::File;
      } else if (type == DT_DIR) {
        kind = EntryKind::Directory;
      } else if (type == DT_UNKNOWN) {
        // Some file systems do not say what an entry is in the listing itself.
        const Result<struct stat> info = calls_.FstatAt(dir_fd, raw, AT_SYMLINK_NOFOLLOW);
        if (!info.Ok()) {
          return;  // gone since the listing named it
        }
        kind = KindOfMode(info->st_mode);
      }
      add(raw, kind);
    });
  });
  if (!read.Ok()) {
    names.Clear();
  }
  return read;
}

Result<DirectoryCache::Names> DirectoryCache::NamesOf(int dir_fd) {
  Result<Stamp> stamp = StampOf(dir_fd);
  if (!stamp.Ok()) {
    return stamp.Fault();
  }
  const Key key{stamp->device, stamp->inode};
  auto [it, added] = directories_.try_emplace(key);
  Cached& cached = it->second;
  cached.last_use = ++uses_;
  if (added || cached.standing != Standing::Stamped || !(cached.stamp == *stamp)) {
    // The stamp is taken before the reading, so a change made while the
    // directory is read shows at the next look.
    std::vector<std::string> leftovers;
    Result<> read = Read(dir_fd, *stamp, cached.names, leftovers);
    if (read.Ok() && !leftovers.empty() && SettleInterruptedMoves(calls_, dir_fd, leftovers)) {
      stamp = StampOf(dir_fd);
      read = stamp.Ok() ? Read(dir_fd, *stamp, cached.names, leftovers) : Result<>(stamp.Fault());
    }
    if (!read.Ok()) {
      directories_.erase(it);
      return read.Fault();
    }
    cached.stamp = *stamp;
    cached.standing = Standing::Stamped;
  }
  return Names{&cached.names, key};
}

std::optional<DirectoryCache::Owner> DirectoryCache::OwnerOf(const Key& key) const {
  const auto it = directories_.find(key);
  if (it == directories_.end() || !it->second.stamp.taken) return std::nullopt;
  return it->second.stamp.owner;
}

DirectoryNames* DirectoryCache::Known(const Key& key) {
  const auto it = directories_.find(key);
  // Forgotten names are as good as none.
  if (it == directories_.end() || it->second.standing == Standing::Forgotten) {
    return nullptr;
  }
  it->second.last_use = ++uses_;
  return &it->second.names;
}

void DirectoryCache::Changed(const Key& key) {
  const auto it = directories_.find(key);
  if (it != directories_.end() && it->second.standing == Standing::Stamped) {
    it->second.standing = Standing::ChangedHere;
  }
}

void DirectoryCache::KnowEmpty(const Key& key) {
  Cached& cached = directories_[key];
  cached.names.Clear();
  cached.standing = Standing::ChangedHere;
  cached.last_use = ++uses_;
}

void DirectoryCache::Forget(const Key& key) {
  const auto it = directories_.find(key);
  if (it != directories_.end()) {
    it->second.standing = Standing::Forgotten;
  }
}

void DirectoryCache::Trim() {
  // Trimmed in one go once twice as many are kept, so that trimming before
  // every step of a run costs next to nothing.
  if (directories_.size() <= 2 * kKeptDirectories) {
    return;
  }
  std::vector<std::uint64_t> uses;
  for (const auto& [key, cached] : directories_) {
    uses.push_back(cached.last_use);
  }
  std::nth_element(uses.begin(), uses.end() - kKeptDirectories, uses.end());
  const std::uint64_t oldest_kept = *(uses.end() - kKeptDirectories);
  std::erase_if(directories_, [&](const auto& item) { return item.second.last_use < oldest_kept; });
}

}  // namespace quillmoor
