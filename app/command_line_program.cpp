// The commands of the command line, over the real drives, with SIGINT,
// SIGTERM and SIGHUP asking a run or an Undo to stop between two files.
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "app/command_line_program.h"
#include "cli/move_list_output.h"
#include "cli/organize_command.h"
#include "cli/record_commands.h"
#include "cli/watch_command.h"
#include "core/result.h"
#include "platform/layer_warnings.h"
#include "platform/posix_directory_locks.h"
#include "platform/posix_file_services.h"
#include "platform/posix_record_folder.h"
#include "platform/stop_signals.h"
#include "platform/streamed_output.h"

namespace quillmoor {

namespace {

// The largest block the C library will take from its heap.
constexpr int kLargestHeapBlock = 32 << 20;

// Whether a stream is a terminal, asked once: a run writes a piece per line.
bool IsTerminal(std::FILE* stream) {
  static const bool out_is_terminal = ::isatty(STDOUT_FILENO) == 1;
  static const bool err_is_terminal = ::isatty(STDERR_FILENO) == 1;
  return stream == stdout ? out_is_terminal : err_is_terminal;
}

// A terminal shows the names in the lines with their control characters
// escaped; a pipe or a file gets them byte for byte.
void Write(const std::string& bytes, std::FILE* stream) {
  const std::string shown = IsTerminal(stream) ? TerminalLines(bytes) : bytes;
  std::fwrite(shown.data(), 1, shown.size(), stream);
}

void WarningToStandardError(const std::string& message) {
  std::fprintf(stderr, "quillmoor: %s\n", message.c_str());
}

// The time in UTC to the second, as a record keeps it: 2026-12-22T07:58:31Z.
// Worked out from the clock alone: the C library would first read the
// machine's time zone, which UTC does not need.
std::string Now() {
  using namespace std::chrono;
  const sys_seconds now = floor<seconds>(system_clock::now());
  const sys_days day = floor<days>(now);
  const year_month_day date(day);
  const hh_mm_ss time(now - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

CommandResult Run(const CommandLine& command, const Output& out) {
  if (const auto* information = std::get_if<InformationText>(&command)) {
    return CommandResult{kExitDone, information->text, {}};
  }
  if (const auto* usage = std::get_if<UsageError>(&command)) {
    return CommandResult{kExitUsage, {}, usage->message + "\n"};
  }
  PosixFileServices files;  // drives from the mount table
  // Without a home folder no run keeps a record, and each says it cannot be
  // undone.
  const std::optional<std::string> record_folder = UserRecordFolder();
  PosixRecordFolder records(record_folder.value_or(std::string()));
  PosixDirectoryLocks locks(UserWatchLockFolder(record_folder));
  if (const auto* history = std::get_if<HistoryCommand>(&command)) {
    return RunHistoryCommand(*history, files, records);
  }
  // A run and an Undo stop between two files; the next Undo finishes one cut
  // short.
  StopOnSignals();
  if (const auto* undo = std::get_if<UndoCommand>(&command)) {
    return RunUndoCommand(*undo, files, records, locks, StopRequested, out);
  }
  return RunOrganizeCommand(std::get<OrganizeCommand>(command), files, records, locks, Now(),
                            StopRequested, out);
}

void WriteNow(const std::string& bytes, std::FILE* stream) {
  Write(bytes, stream);
  std::fflush(stream);
}

// A watch runs until a signal and writes each run's lines as they come.
int Watch(const WatchCommand& command) {
  const std::optional<std::string> record_folder = UserRecordFolder();
  PosixRecordFolder records(record_folder.value_or(std::string()));
  PosixDirectoryLocks locks(UserWatchLockFolder(record_folder));
  StopOnSignals();
  const WatchWorld world{
      [] { return std::make_unique<PosixFileServices>(); },
      records,
      locks,
      Now,
      StopRequested,
      [](const std::string& bytes) { WriteNow(bytes, stdout); },
      [](const std::string& bytes) { WriteNow(bytes, stderr); },
  };
  return RunWatchCommand(command, world);
}

}  // namespace

int RunCommandLine(const CommandLine& command) {
  // A run takes blocks of some megabytes for a large directory's names and
  // lets some go while it needs others as large: kept in the heap, a block
  // let go is taken again instead of handed back to the system, whose fresh
  // pages would each cost a fault at their first touch.
  ::mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  // The thread that writes standard output takes next to no memory: it
  // shares the one pool instead of having a pool of its own mapped for it.
  ::mallopt(M_ARENA_MAX, 1);
  // The host's words for an error are in the user's language.
  std::setlocale(LC_ALL, "");
  // A closed pipe is a failed write to be told of, not a signal that ends
  // the program mid-run.
  std::signal(SIGPIPE, SIG_IGN);
  // The layer's failure lines go to standard error as every other line
  // there does, under the program's name.
  SetWarningSink(WarningToStandardError);
  if (const auto* watch = std::get_if<WatchCommand>(&command)) return Watch(*watch);
  // Each line goes out within milliseconds of its step's end, so that tail
  // -f shows a long run as it goes; the first failure is told once the run
  // has ended.
  StreamedOutput out(STDOUT_FILENO);
  const auto write_out = [&out](const std::string& bytes) {
    if (IsTerminal(stdout)) {
      out.Write(TerminalLines(bytes));
    } else {
      out.Write(bytes);  // as it is: a run writes thousands of pieces
    }
  };
  // A line on standard error follows the lines before it, whether the two
  // streams go to one file or two.
  SetWarningSink([&out](const std::string& message) {
    out.Flush();
    WarningToStandardError(message);
  });
  const CommandResult result = Run(command, write_out);
  write_out(result.out);
  out.Flush();
  SetWarningSink(WarningToStandardError);
  Write(result.err, stderr);
  if (const int error = out.Error(); error != 0) {
    std::fprintf(stderr, "quillmoor: the move list was lost: standard output: %s\n",
                 HostErrorWords(error).c_str());
    return result.status == kExitInterrupted ? kExitInterrupted : kExitOutputLost;
  }
  return result.status;
}

}  // namespace quillmoor
