/*
 * Runs a FUSE program as a child process that serves a folder at a mount point, and reads back the
 * request counts it prints. The constructor checks that mounting can work here, then Mount starts
 * the child with its standard output on a pipe and waits until the mount table shows the mount
 * point. While the child runs, pid_ and counts_fd_ are both set; Unmount and Kill put both back to
 * -1. Kill leaves the mount in place, so Detach has to clear it before Mount runs again.
 */
#include "bench/slow_share_mount.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace quillmoor {

namespace {

// Runs a program found on the path to its end; whether it succeeded.
bool RunProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  // The pointers lead into the strings of arguments, which must stay unchanged until the program
  // is spawned.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Read from the mount table, so that asking costs the share no request.
bool IsMountPoint(const std::string& folder) {
  std::ifstream mounts("/proc/self/mounts");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device;
    std::string point;
    // The texts must be equal: "/mnt/a/" does not match a table entry "/mnt/a".
    if (fields >> device >> point && point == folder) return true;
  }
  return false;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(got));
  }
  return text;
}

}  // namespace

std::string WhySlowSharesCannotMount() {
  if (::access("/dev/fuse", R_OK | W_OK) != 0) return "FUSE is unavailable (/dev/fuse)";
  // "command" is built into the shell, so the question has to go through sh.
  if (!RunProgram({"sh", "-c", "command -v fusermount3 >/dev/null"})) {
    return "fusermount3 is not installed";
  }
  return {};
}

SlowShareMount::SlowShareMount(std::string program, std::string folder, std::string mount_point,
                               double delay_ms)
    : program_(std::move(program)),
      folder_(std::move(folder)),
      mount_point_(std::move(mount_point)),
      delay_ms_(delay_ms) {
  why_ = WhySlowSharesCannotMount();
  if (why_.empty()) Mount();
}

SlowShareMount::~SlowShareMount() {
  // A running child is unmounted and its counts dropped; after a Kill or a failed Mount only a
  // dead mount can be left.
  if (pid_ > 0) {
    Unmount();
  } else {
    Detach();
  }
}

bool SlowShareMount::Mount() {
  int output[2];
  if (::pipe2(output, O_CLOEXEC) != 0) {
    why_ = "no pipe for the slow share's counts";
    return false;
  }
  std::vector<std::string> arguments = {program_, "--delay-ms", std::to_string(delay_ms_), folder_,
                                        mount_point_};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 lacks the close-on-exec flag, so the child keeps the pipe as its
  // standard output while both original ends close in it.
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  if (spawned != 0) {
    ::close(output[0]);
    pid_ = -1;
    why_ = program_ + " could not be started";
    return false;
  }
  // Our own write end is closed by now; otherwise ReadAll would never reach the end of the pipe.
  counts_fd_ = output[0];
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!IsMountPoint(mount_point_)) {
    int status = 0;
    // A child that ends early stops the wait at once instead of after ten seconds.
    if (::waitpid(pid_, &status, WNOHANG) == pid_ || std::chrono::steady_clock::now() > give_up) {
      Kill();
      why_ = "the slow share did not mount at " + mount_point_;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A Remount may follow a failed Mount, whose reason would keep Mounted() false.
  why_.clear();
  return true;
}

RequestCounts SlowShareMount::Unmount() {
  RequestCounts counts;
  if (pid_ <= 0) return counts;
  if (!RunProgram({"fusermount3", "-u", "-q", mount_point_})) {
    // Still in use: the file system would wait for its last user.
    Kill();
    Detach();
    return counts;
  }
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  // The child has ended, so its output is complete and the read cannot wait for more.
  std::istringstream lines(ReadAll(counts_fd_));
  ::close(counts_fd_);
  counts_fd_ = -1;
  std::string kind;
  unsigned long long count = 0;
  while (lines >> kind >> count) counts[kind] = count;
  return counts;
}

void SlowShareMount::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
  ::close(counts_fd_);
  counts_fd_ = -1;
}

void SlowShareMount::Detach() {
  // Lazily, so that a program still holding a folder of the dead share
  // keeps no one from mounting it anew.
  if (IsMountPoint(mount_point_)) RunProgram({"fusermount3", "-u", "-z", "-q", mount_point_});
}

bool SlowShareMount::Remount() {
  Kill();
  Detach();
  return Mount();
}

}  // namespace quillmoor
