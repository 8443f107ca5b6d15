#include "platform/posix_directory_locks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/directory_locks_contract.h"

namespace quillmoor {

template <>
class LocksWorld<PosixDirectoryLocks> {
 public:
  LocksWorld() : root_(MakeRoot()), locks_(root_ + "/runtime") {
    ::mkdir((root_ + "/pics").c_str(), 0700);
    ::mkdir((root_ + "/other").c_str(), 0700);
  }
  ~LocksWorld() { std::filesystem::remove_all(root_); }
  LocksWorld(const LocksWorld&) = delete;
  LocksWorld& operator=(const LocksWorld&) = delete;

  DirectoryLocks& Locks() { return locks_; }
  std::string Folder(int which) { return root_ + (which == 0 ? "/pics" : "/other"); }
  std::string SameFolderOtherName() { return root_ + "/other/../pics/."; }
  std::string Missing() { return root_ + "/gone"; }

 private:
  static std::string MakeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-locks-XXXXXX");
    return ::mkdtemp(pattern.data());
  }

  std::string root_;
  PosixDirectoryLocks locks_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Posix, DirectoryLocksContract, testing::Types<PosixDirectoryLocks>);

}  // namespace quillmoor
