#include "platform/streamed_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace quillmoor {

namespace {

std::string ReadWhole(int fd) {
  std::string bytes;
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(got));
    at += got;
  }
}

// Many small pieces, more than may wait at once, reach the file whole and in
// order, whether they are flushed or the output simply goes.
TEST(StreamedOutput, EveryPieceArrivesInOrderByFlushOrByTheEnd) {
  for (const bool flushed : {true, false}) {
    SCOPED_TRACE(flushed ? "flushed" : "at the end");
    const int fd = ::memfd_create("streamed", MFD_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::string expected;
    {
      auto out = std::make_unique<StreamedOutput>(fd);
      for (int n = 0; n < 100'000; ++n) {
        const std::string line = "Pic" + std::to_string(n) + ".jpg--> C:\\PICS\\Pic\n";
        out->Write(line);
        expected += line;
      }
      if (flushed) {
        out->Flush();
        EXPECT_EQ(expected, ReadWhole(fd));
      }
      EXPECT_EQ(0, out->Error());
    }
    EXPECT_EQ(expected, ReadWhole(fd));
    ::close(fd);
  }
}

// A line that no other follows goes out by itself: it waits neither for more
// lines nor for a flush.
TEST(StreamedOutput, ALoneLineGoesOutUnasked) {
  int pipe_fds[2];
  ASSERT_EQ(0, ::pipe2(pipe_fds, O_CLOEXEC));
  StreamedOutput out(pipe_fds[1]);
  out.Write("Beach01.jpg--> C:\\PICS\\Beach\n");
  pollfd readable{pipe_fds[0], POLLIN, 0};
  ASSERT_EQ(1, ::poll(&readable, 1, 60'000));
  char buffer[64];
  const ssize_t got = ::read(pipe_fds[0], buffer, sizeof buffer);
  EXPECT_EQ("Beach01.jpg--> C:\\PICS\\Beach\n", std::string(buffer, static_cast<size_t>(got)));
  out.Flush();
  ::close(pipe_fds[0]);
  ::close(pipe_fds[1]);
}

// The first failure is the one kept; the writes after it are still tried.
TEST(StreamedOutput, TheFirstFailureIsKept) {
  const int read_only = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(read_only, 0);
  StreamedOutput out(read_only);
  out.Write("a line\n");
  out.Flush();
  EXPECT_EQ(EBADF, out.Error());
  out.Write("another\n");
  out.Flush();
  EXPECT_EQ(EBADF, out.Error());
  ::close(read_only);
}

}  // namespace

}  // namespace quillmoor
