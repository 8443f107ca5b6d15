// Reading a small regular file whole for a look at it: only a regular file
// is opened, never one that would make the reader wait, and only within a
// bound on its size and on the time taken.

#include "platform/regular_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/temporary_drives.h"
#include "tests/support/result_value.h"

namespace quillmoor {

namespace {

using std::chrono::steady_clock;

class ReadSmallRegularFileTest : public testing::Test {
 protected:
  [[nodiscard]] std::string Path(const std::string& name) const {
    return folder_.Path() + "/" + name;
  }

  Result<std::string> Read(const std::string& name, std::size_t largest = 100,
                           steady_clock::time_point deadline = steady_clock::now() +
                                                               std::chrono::hours(1)) {
    return ReadSmallRegularFile(HostSystemCalls(), Path(name), largest, deadline,
                                stop_.get_token());
  }

  TemporaryFolder folder_;
  std::stop_source stop_;
};

TEST_F(ReadSmallRegularFileTest, AFileWithinTheBoundIsReadWhole) {
  ASSERT_TRUE(WriteHostFile(Path("ten.png"), "0123456789"));
  ASSERT_TRUE(WriteHostFile(Path("empty.png"), ""));
  EXPECT_EQ("0123456789", ValueOf(Read("ten.png", 10)));
  EXPECT_EQ("", ValueOf(Read("empty.png", 10)));
}

// A FIFO would hold the open until a writer came; a device can act when
// opened; a link may lead to either.
TEST_F(ReadSmallRegularFileTest, WhatIsNoRegularFileIsNotRead) {
  ASSERT_TRUE(WriteHostFile(Path("ten.png"), "0123456789"));
  ASSERT_EQ(0, ::mkfifo(Path("fifo.png").c_str(), 0644));
  ASSERT_EQ(0, ::mkdir(Path("album.png").c_str(), 0755));
  ASSERT_EQ(0, ::symlink(Path("ten.png").c_str(), Path("link.png").c_str()));
  ASSERT_EQ(0, ::symlink(Path("fifo.png").c_str(), Path("link to fifo.png").c_str()));
  ASSERT_EQ(0, ::symlink("/dev/zero", Path("zeros.png").c_str()));

  for (const char* name :
       {"fifo.png", "album.png", "link.png", "link to fifo.png", "zeros.png", "missing.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FsStatus::NotFound, Read(name).Status());
  }
}

TEST_F(ReadSmallRegularFileTest, AFileLargerThanTheBoundIsNotRead) {
  ASSERT_TRUE(WriteHostFile(Path("eleven.png"), "0123456789A"));
  EXPECT_EQ(EFBIG, Read("eleven.png", 10).Error());
  // Sparse: a huge file that costs no disk, which must not be read either.
  ASSERT_TRUE(WriteHostFile(Path("huge.png"), ""));
  ASSERT_EQ(0, ::truncate(Path("huge.png").c_str(), off_t{8} << 30));
  EXPECT_EQ(EFBIG, Read("huge.png", 64 << 20).Error());
}

TEST_F(ReadSmallRegularFileTest, ReadingEndsWhenTheTimeIsUpOrWhenAskedToStop) {
  ASSERT_TRUE(WriteHostFile(Path("ten.png"), "0123456789"));
  EXPECT_EQ(ETIMEDOUT, Read("ten.png", 10, steady_clock::now() - std::chrono::seconds(1)).Error());
  stop_.request_stop();
  EXPECT_EQ(ECANCELED, Read("ten.png", 10).Error());
}

}  // namespace

}  // namespace quillmoor
