#include "platform/posix_directory_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/user_account.h"

namespace quillmoor {

namespace {

// An open descriptor whose flock, when it has one, ends with it.
class HeldDescriptor : public DirectoryHold {
 public:
  explicit HeldDescriptor(int fd) : fd_(fd) {}
  ~HeldDescriptor() override {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldDescriptor(const HeldDescriptor&) = delete;
  HeldDescriptor& operator=(const HeldDescriptor&) = delete;

 private:
  int fd_;
};

// Holds the open `fd` (taking it over) with an exclusive flock: the hold,
// nullptr while another holds it, and a hold of nothing where the file
// system keeps no locks.
std::unique_ptr<DirectoryHold> Lock(int fd) {
  if (fd < 0) return std::make_unique<HeldDescriptor>(-1);
  int locked = 0;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<HeldDescriptor>(fd);
}

}  // namespace

std::unique_ptr<DirectoryHold> PosixDirectoryLocks::TryHold(const std::string& folder,
                                                            Purpose purpose) {
  const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (purpose == Purpose::Run || directory < 0) return Lock(directory);

  struct stat info {};
  const bool known = ::fstat(directory, &info) == 0;
  ::close(directory);
  if (!known || watch_folder_.empty()) return Lock(-1);
  const std::string lock_file = watch_folder_ + "/watch-" + std::to_string(info.st_dev) + "-" +
                                std::to_string(info.st_ino) + ".lock";
  const auto open_lock_file = [&lock_file] {
    return ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  };
  int fd = open_lock_file();
  // The record folder is made with a GO's first record; a watch may come first.
  if (fd < 0 && errno == ENOENT && ::mkdir(watch_folder_.c_str(), 0700) == 0) fd = open_lock_file();
  return Lock(fd);
}

std::string UserWatchLockFolder(const std::optional<std::string>& record_folder) {
  // Neither is taken inside a folder of another user, such as the runtime
  // folder that sudo leaves in root's environment.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && MayMakeAt(runtime)) return runtime;
  if (record_folder && MayMakeAt(*record_folder)) return *record_folder;
  return {};
}

}  // namespace quillmoor
