#pragma once

// Another program writing a file, as a camera or a phone copying into the
// folder does: a process of its own, so that it holds the file as any other
// program would.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

namespace quillmoor {

class OtherWriter {
 public:
  // Starts a process that opens `path` for appending, trying again while a
  // lease holds it off, then appends `chunk` `bursts` times (without end
  // when below 0), `pause` apart, and closes the file. Returns once the
  // process holds the file open and has appended its first chunk, or has
  // been held off once.
  OtherWriter(const std::string& path, const std::string& chunk, int bursts,
              std::chrono::milliseconds pause) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // Like any other program it holds none of this one's files, the
      // source of a move among them: a lease lasts while any copy of its
      // descriptor is open.
      const unsigned tell = static_cast<unsigned>(ready[1]);
      ::close_range(3, tell - 1, 0);
      ::close_range(tell + 1, ~0U, 0);
      Write(path, chunk, bursts, pause, ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    started_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~OtherWriter() { Stop(); }
  OtherWriter(const OtherWriter&) = delete;
  OtherWriter& operator=(const OtherWriter&) = delete;

  [[nodiscard]] bool Started() const { return started_; }

  // Waits for the process to write its bursts and end; whether all went in.
  [[nodiscard]] bool Finished() {
    if (pid_ <= 0) return false;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  [[noreturn]] static void Write(const std::string& path, const std::string& chunk, int bursts,
                                 std::chrono::milliseconds pause, int ready) {
    const timespec retry{0, 1000000};
    const timespec between{pause.count() / 1000, (pause.count() % 1000) * 1000000};
    bool told = false;
    const auto tell = [&] {
      if (!told && ::write(ready, "!", 1) != 1) ::_exit(3);
      told = true;
    };
    int fd = -1;
    while ((fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC)) < 0) {
      if (errno != EWOULDBLOCK) ::_exit(1);
      tell();
      ::nanosleep(&retry, nullptr);
    }
    for (int burst = 0; bursts < 0 || burst < bursts; ++burst) {
      if (burst > 0) ::nanosleep(&between, nullptr);
      if (::write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size())) {
        ::_exit(2);
      }
      tell();
    }
    ::_exit(::close(fd) == 0 ? 0 : 2);
  }

  pid_t pid_ = -1;
  bool started_ = false;
};

}  // namespace quillmoor
