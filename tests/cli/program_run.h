#pragma once

// Runs the built program as a shell would: arguments, an environment, and
// its two output streams and exit status caught.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quillmoor {

struct ProgramResult {
  int status = -1;  // the exit status; 128 + the signal when one ended it
  std::string out;
  std::string err;
};

// A variable to set (a value) or to remove (nullopt).
using Environment = std::map<std::string, std::optional<std::string>>;

// The program running in a child process with its output going to pipes.
class RunningProgram {
 public:
  RunningProgram(const std::vector<std::string>& arguments, const Environment& changes,
                 const std::string& working_directory = {}) {
    std::map<std::string, std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string text = *variable;
      const size_t equals = text.find('=');
      if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) {
      if (value) {
        variables[name] = *value;
      } else {
        variables.erase(name);
      }
    }
    std::vector<std::string> texts;
    for (const auto& [name, value] : variables) texts.push_back(name + "=" + value);
    std::vector<char*> env;
    for (std::string& text : texts) env.push_back(text.data());
    env.push_back(nullptr);

    std::vector<std::string> argv_texts = arguments;
    argv_texts.insert(argv_texts.begin(), QUILLMOOR_PROGRAM);
    std::vector<char*> argv;
    for (std::string& text : argv_texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    int out_pipe[2];
    int err_pipe[2];
    if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!working_directory.empty()) {
      posix_spawn_file_actions_addchdir_np(&actions, working_directory.c_str());
    }
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    out_fd_ = out_pipe[0];
    err_fd_ = err_pipe[0];
    reader_ = std::thread([this] { ReadStreams(); });
  }
  ~RunningProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      (void)Finish();
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  [[nodiscard]] bool Started() const { return pid_ > 0; }
  void Signal(int signal) const {
    if (pid_ > 0) ::kill(pid_, signal);
  }
  // Whether the program is still running after `milliseconds`.
  [[nodiscard]] bool StillRunningAfter(int milliseconds) const {
    for (int waited = 0; waited < milliseconds; waited += 10) {
      siginfo_t info{};
      if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
          info.si_pid != 0) {
        return false;
      }
      ::usleep(10'000);
    }
    return true;
  }

  // What the program has written to standard output so far.
  [[nodiscard]] std::string OutSoFar() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return read_.out;
  }

  // Reads both streams to their ends and waits for the exit.
  [[nodiscard]] ProgramResult Finish() {
    if (reader_.joinable()) reader_.join();
    ProgramResult result;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      result = read_;
    }
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) {
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    pid_ = -1;
    return result;
  }

 private:
  // Both streams are read all the while, so that a program that writes as
  // it goes never waits on a full pipe.
  void ReadStreams() {
    pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
    std::string* texts[2] = {&read_.out, &read_.err};
    int open = 2;
    while (open > 0 && ::poll(fds, 2, -1) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char buffer[65536];
        const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
        if (got > 0) {
          const std::lock_guard<std::mutex> lock(mutex_);
          texts[i]->append(buffer, static_cast<size_t>(got));
          continue;
        }
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }

  pid_t pid_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
  mutable std::mutex mutex_;
  ProgramResult read_;
  std::thread reader_;
};

inline ProgramResult RunProgram(const std::vector<std::string>& arguments,
                                const Environment& changes = {},
                                const std::string& working_directory = {}) {
  RunningProgram program(arguments, changes, working_directory);
  return program.Finish();
}

}  // namespace quillmoor
