#include "platform/directory_read_ahead.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/temporary_drives.h"

namespace quillmoor {

namespace {

// The names of the directory in the order the C library's reading gives them.
std::vector<std::string> NamesByReaddir(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
  ::closedir(listing);
  return names;
}

void MakeFiles(const std::string& folder, int count) {
  for (int n = 0; n < count; ++n) {
    const std::string path = folder + "/picture-with-a-longer-name-" + std::to_string(n) + ".jpg";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
  }
}

// One call's worth, a few windows, and many more windows than are read
// ahead at once: every entry comes once, in the kernel's order.
TEST(DirectoryReadAhead, VisitsEveryEntryOnceInTheKernelsOrder) {
  for (const int count : {0, 20, 3'000, 20'000}) {
    SCOPED_TRACE(count);
    const TemporaryFolder folder;
    MakeFiles(folder.Path(), count);
    const int fd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::vector<std::string> visited;
    const Result<> read =
        ReadDirectoryAhead(fd, [&](const dirent64& entry) { visited.emplace_back(entry.d_name); });
    ::close(fd);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(NamesByReaddir(folder.Path()), visited);
  }
}

// A visit that throws leaves the reading at once, the reader ended with it.
TEST(DirectoryReadAhead, AVisitThatThrowsEndsTheReading) {
  const TemporaryFolder folder;
  MakeFiles(folder.Path(), 20'000);
  const int fd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  int visits = 0;
  EXPECT_THROW((void)ReadDirectoryAhead(fd,
                                        [&](const dirent64&) {
                                          if (++visits == 1'500) throw std::runtime_error("full");
                                        }),
               std::runtime_error);
  ::close(fd);
  EXPECT_EQ(1'500, visits);
}

TEST(DirectoryReadAhead, ADescriptorOfNoDirectoryFails) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/plain";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  int visits = 0;
  const Result<> read = ReadDirectoryAhead(fd, [&](const dirent64&) { ++visits; });
  ::close(fd);
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(ENOTDIR, read.Error());
  EXPECT_EQ(0, visits);
}

}  // namespace

}  // namespace quillmoor
