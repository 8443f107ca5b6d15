/*
 * Runs the shared directory-lock contract on the POSIX locks and checks which folder a user's
 * watch locks go to. For the contract, a temporary root holds two folders to lock and the place
 * for the lock files. The separate test points the environment at folders of its own and changes
 * the owner of one, to see the choice move from the runtime folder to the record folder.
 */
#include "platform/posix_directory_locks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/posix_record_folder.h"
#include "tests/platform/temporary_drives.h"
#include "tests/support/directory_locks_contract.h"

namespace quillmoor {

template <>
class LocksWorld<PosixDirectoryLocks> {
 public:
  // root_ is declared before locks_ and so is ready when the lock folder's path is built from it.
  // That folder is not created here.
  LocksWorld() : root_(MakeRoot()), locks_(root_ + "/runtime") {
    ::mkdir((root_ + "/pics").c_str(), 0700);
    ::mkdir((root_ + "/other").c_str(), 0700);
  }
  ~LocksWorld() { std::filesystem::remove_all(root_); }
  LocksWorld(const LocksWorld&) = delete;
  LocksWorld& operator=(const LocksWorld&) = delete;

  DirectoryLocks& Locks() { return locks_; }
  std::string Folder(int which) { return root_ + (which == 0 ? "/pics" : "/other"); }
  // Resolves to the first folder only because /other exists. The lock must go by the directory
  // itself and not by its spelling.
  std::string SameFolderOtherName() { return root_ + "/other/../pics/."; }
  std::string Missing() { return root_ + "/gone"; }

 private:
  static std::string MakeRoot() {
    // mkdtemp replaces the six X in place, so it needs a string it may write to.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-locks-XXXXXX");
    return ::mkdtemp(pattern.data());
  }

  std::string root_;
  PosixDirectoryLocks locks_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Posix, DirectoryLocksContract, testing::Types<PosixDirectoryLocks>);

namespace {

// An environment variable set for the life of the object, then as before.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer getenv gave.
    if (const char* before = std::getenv(name)) before_ = before;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() { before_ ? ::setenv(name_, before_->c_str(), 1) : ::unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// sudo keeps the user's runtime folder in root's environment, where a lock
// file of root's would be left in a folder of the user's.
TEST(UserWatchLockFolder, ARuntimeFolderOfAnotherUserGivesWayToTheRecordFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  TemporaryFolder folder;
  const std::string runtime = folder.Path() + "/run";
  const std::string pictures = folder.Path() + "/pics";
  ASSERT_EQ(0, ::mkdir(runtime.c_str(), 0700));
  ASSERT_EQ(0, ::mkdir(pictures.c_str(), 0700));
  ASSERT_EQ(0, ::mkdir((folder.Path() + "/state").c_str(), 0700));
  const ScopedVariable runtime_home("XDG_RUNTIME_DIR", runtime);
  const ScopedVariable state_home("XDG_STATE_HOME", folder.Path() + "/state");
  // While root owns the runtime folder, it is the one chosen. This shows that the different answer
  // below comes from the change of owner alone.
  EXPECT_EQ(runtime, UserWatchLockFolder(UserRecordFolder()));

  ASSERT_EQ(0, ::chown(runtime.c_str(), 4321, 4321));
  const std::string records = folder.Path() + "/state/Quillmoor";
  EXPECT_EQ(records, UserWatchLockFolder(UserRecordFolder()));
  PosixDirectoryLocks locks(UserWatchLockFolder(UserRecordFolder()));
  const auto hold = locks.TryHold(pictures, DirectoryLocks::Purpose::Watch);
  ASSERT_TRUE(hold);
  // Taking a real lock shows where the file lands: nothing in the other user's folder, something
  // in the record folder.
  EXPECT_TRUE(std::filesystem::is_empty(runtime));
  EXPECT_FALSE(std::filesystem::is_empty(records));
}

}  // namespace

}  // namespace quillmoor
