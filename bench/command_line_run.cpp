/*
 * Starts the program with posix_spawn, waits for it and reduces its end to one bool, so a caller's
 * timing covers process start and exit too.
 */
#include "bench/command_line_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace quillmoor {

bool RunCommandLineOrganize(const std::string& program, const std::string& folder,
                            bool just_testing, const std::string& home) {
  std::vector<std::string> arguments = {program, "--organize", folder, "--min", "2"};
  if (just_testing) arguments.emplace_back("--testing");
  std::vector<char*> argv;
  // These pointers reach into the strings of arguments, which must not grow or change from here
  // on.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::string home_variable = "HOME=" + home;
  // The child gets HOME and no other variable, so the caller's environment cannot sway the run.
  char* environment[] = {home_variable.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  // A child ended by a signal gives false, as does a nonzero status.
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quillmoor
