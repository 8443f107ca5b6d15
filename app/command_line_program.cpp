// The commands of the command line, over the real drives, with SIGINT and
// SIGTERM asking the run to stop between two moves.
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <string>

#include "app/programs.h"
#include "cli/organize_command.h"
#include "platform/posix_file_services.h"

namespace quillmoor {

namespace {

volatile std::sig_atomic_t stop_signal = 0;

extern "C" void AskToStop(int signal) { stop_signal = signal; }

void StopOnSignals() {
  struct sigaction action {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  // Restarted calls: a signal never breaks a move off in the middle.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void Write(const std::string& bytes, std::FILE* stream) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

CommandResult Run(const CommandLine& command) {
  if (const auto* information = std::get_if<InformationText>(&command)) {
    return CommandResult{kExitDone, information->text, {}};
  }
  if (const auto* usage = std::get_if<UsageError>(&command)) {
    return CommandResult{kExitUsage, {}, usage->message + "\n"};
  }
  const auto& organize = std::get<OrganizeCommand>(command);
  StopOnSignals();
  PosixFileServices files;  // drives from the mount table
  return RunOrganizeCommand(organize, files, [] { return stop_signal != 0; });
}

}  // namespace

int RunCommandLine(int argc, char* argv[], const CommandLine& command) {
  const QCoreApplication application(argc, argv);
  const CommandResult result = Run(command);
  Write(result.out, stdout);
  Write(result.err, stderr);
  if (std::fflush(stdout) != 0 && result.status == kExitDone) {
    std::perror("quillmoor: standard output");
    return kExitNotAllMoved;
  }
  return result.status;
}

}  // namespace quillmoor
