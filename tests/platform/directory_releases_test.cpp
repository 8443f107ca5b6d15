#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/posix_file_services.h"
#include "tests/platform/failing_system_calls.h"
#include "tests/platform/temporary_drives.h"

namespace quillmoor {

namespace {

int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

bool IsThere(const std::string& host_path) {
  struct stat info {};
  return ::stat(host_path.c_str(), &info) == 0;
}

// Each removed directory is gone by name when RemoveDirectory returns, and
// what was held on it is let go by the time the services go, whether the
// hold could be taken or not.
TEST(DirectoryReleases, ARemovedDirectoryIsGoneAtOnceAndNothingHeldOnItOutlivesTheServices) {
  for (const bool hold_fails : {false, true}) {
    SCOPED_TRACE(hold_fails ? "no hold" : "held");
    TemporaryDrives drives;
    constexpr int kDirectories = 41;
    for (int k = 0; k < kDirectories; ++k) {
      ASSERT_EQ(
          0, ::mkdir(drives.HostPath(U"C:\\Sub" + FromHostBytes(std::to_string(k))).c_str(), 0755));
    }
    const int before = OpenDescriptors();
    {
      FailingSystemCalls calls;
      if (hold_fails) calls.Fail(Call::OpenAt, EMFILE, Naming("Sub"));
      PosixFileServices fs(drives.Table(), calls);
      for (int k = 0; k < kDirectories; ++k) {
        const Text name = U"C:\\sub" + FromHostBytes(std::to_string(k));
        ASSERT_EQ(FsStatus::Ok, fs.RemoveDirectory(name));
        EXPECT_FALSE(IsThere(drives.HostPath(U"C:\\Sub" + name.substr(6))));
      }
    }
    EXPECT_EQ(before, OpenDescriptors());
  }
}

}  // namespace

}  // namespace quillmoor
