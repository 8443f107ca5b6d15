#include "platform/directory_cache.h"

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/host_text.h"
#include "platform/errno_status.h"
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

bool DirectoryCache::StampOf(int dir_fd, Stamp& stamp, int& error) {
  struct stat info {};
  if (calls_.Fstat(dir_fd, &info) != 0) {
    error = errno;
    return false;
  }
  stamp = Stamp{info.st_dev,          info.st_ino,         info.st_mtim.tv_sec,
                info.st_mtim.tv_nsec, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
  return true;
}

FsStatus DirectoryCache::Read(int dir_fd, DirectoryNames& names,
                              std::vector<std::string>& leftovers) {
  names.Clear();
  leftovers.clear();
  const int result = calls_.ReadDirectory(dir_fd, [&](const char* raw, unsigned char type) {
    if (std::strncmp(raw, kTemporaryPrefix, sizeof kTemporaryPrefix - 1) == 0) {
      leftovers.emplace_back(raw);
    }
    EntryKind kind = EntryKind::Other;
    if (type == DT_REG) {
      kind = EntryKind::File;
    } else if (type == DT_DIR) {
      kind = EntryKind::Directory;
    } else if (type == DT_UNKNOWN) {
      // Some file systems do not say what an entry is in the listing itself.
      struct stat info {};
      if (calls_.FstatAt(dir_fd, raw, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return;  // gone since the listing named it
      }
      kind = KindOfMode(info.st_mode);
    }
    names.Add(ListingKeyOf(FromHostBytes(raw)), kind);
  });
  if (result != 0) {
    const int error = errno;
    names.Clear();
    return StatusFromErrno(error);
  }
  return FsStatus::Ok;
}

std::pair<FsStatus, DirectoryNames*> DirectoryCache::NamesOf(int dir_fd) {
  Stamp stamp;
  int error = 0;
  if (!StampOf(dir_fd, stamp, error)) {
    return {StatusFromErrno(error), nullptr};
  }
  auto [it, added] = directories_.try_emplace(Key{stamp.device, stamp.inode});
  Cached& cached = it->second;
  cached.last_use = ++uses_;
  if (added || !(cached.stamp == stamp)) {
    // The stamp is taken before the reading, so a change made while the
    // directory is read shows at the next look.
    std::vector<std::string> leftovers;
    FsStatus status = Read(dir_fd, cached.names, leftovers);
    if (status == FsStatus::Ok && !leftovers.empty() &&
        SettleInterruptedMoves(calls_, dir_fd, leftovers)) {
      status = StampOf(dir_fd, stamp, error) ? Read(dir_fd, cached.names, leftovers)
                                             : StatusFromErrno(error);
    }
    if (status != FsStatus::Ok) {
      directories_.erase(it);
      return {status, nullptr};
    }
    cached.stamp = stamp;
  }
  return {FsStatus::Ok, &cached.names};
}

void DirectoryCache::Restamp(int dir_fd) {
  Stamp stamp;
  int error = 0;
  if (!StampOf(dir_fd, stamp, error)) {
    return;
  }
  const auto it = directories_.find(Key{stamp.device, stamp.inode});
  if (it != directories_.end()) {
    it->second.stamp = stamp;
  }
}

void DirectoryCache::Forget(int dir_fd) {
  Stamp stamp;
  int error = 0;
  if (StampOf(dir_fd, stamp, error)) {
    const auto it = directories_.find(Key{stamp.device, stamp.inode});
    if (it != directories_.end()) {
      it->second.stamp = Stamp{};
    }
  }
}

void DirectoryCache::Trim() {
  if (directories_.size() <= kKeptDirectories) {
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
