/*
 * Runs the shared directory locks contract against the in-memory locks, through a world that
 * supplies the folders.
 */
#include "tests/support/memory_directory_locks.h"
#include "tests/support/directory_locks_contract.h"

namespace quillmoor {

template <>
class LocksWorld<MemoryDirectoryLocks> {
 public:
  // Both folders are added up front, while "/gone" is left out so that Missing() stays missing.
  LocksWorld() {
    locks_.AddFolder("/pics");
    locks_.AddFolder("/other");
  }
  DirectoryLocks& Locks() { return locks_; }
  std::string Folder(int which) { return which == 0 ? "/pics" : "/other"; }
  // The double knows each folder by one name.
  std::string SameFolderOtherName() { return "/pics"; }
  std::string Missing() { return "/gone"; }

 private:
  MemoryDirectoryLocks locks_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, DirectoryLocksContract,
                               testing::Types<MemoryDirectoryLocks>);

}  // namespace quillmoor
