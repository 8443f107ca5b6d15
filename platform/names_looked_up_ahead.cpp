#include "platform/names_looked_up_ahead.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "core/host_text.h"

namespace quillmoor {

namespace {

// The look-ups share the directory's locks: more threads gain little.
constexpr int kHelpers = 3;
// Names taken at a time by each thread.
constexpr std::size_t kBatch = 256;

// The ext2, ext3 and ext4 file systems, which keep a big directory's names
// in a tree of hashed blocks on disk and search a block for each name.
bool SearchesItsDisk(int dir_fd) {
  struct statfs info {};
  return ::fstatfs(dir_fd, &info) == 0 && info.f_type == EXT4_SUPER_MAGIC;
}

void LookUpBatches(int dir_fd, const PackedTexts& names, std::atomic<std::size_t>& next) {
  Text name;
  struct stat info {};
  for (std::size_t start = next.fetch_add(kBatch); start < names.size();
       start = next.fetch_add(kBatch)) {
    const std::size_t end = std::min(start + kBatch, names.size());
    for (std::size_t k = start; k < end; ++k) {
      names.CopyTo(k, name);
      (void)::fstatat(dir_fd, ToHostBytes(name).c_str(), &info, AT_SYMLINK_NOFOLLOW);
    }
  }
}

}  // namespace

void LookUpNamesAhead(int dir_fd, const PackedTexts& names) {
  // A batch or less is not worth the threads.
  if (names.size() <= kBatch || !SearchesItsDisk(dir_fd)) return;
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> helpers;
  // Signals stay with the threads that asked for them: a helper takes none.
  sigset_t every_signal;
  sigset_t before;
  sigfillset(&every_signal);
  pthread_sigmask(SIG_BLOCK, &every_signal, &before);
  try {
    for (int k = 0; k < kHelpers; ++k) {
      helpers.emplace_back([&] { LookUpBatches(dir_fd, names, next); });
    }
  } catch (const std::system_error&) {
    // Fewer threads look the names up: the caller's takes what is left.
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  LookUpBatches(dir_fd, names, next);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace quillmoor
