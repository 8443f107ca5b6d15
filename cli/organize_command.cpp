#include "cli/organize_command.h"

#include <chrono>
#include <memory>

#include "cli/directory_run.h"
#include "cli/english_words.h"
#include "cli/folder_argument.h"
#include "cli/gathered_output.h"
#include "cli/move_list_output.h"
#include "core/dos_path.h"
#include "core/host_text.h"
#include "core/number_text.h"
#include "core/shown_name.h"

namespace quillmoor {

namespace {

// The line names the folder as given, its control characters escaped.
CommandResult Refused(const std::string& line) {
  return CommandResult{kExitUsage, {}, "quillmoor: " + ShownName(line) + "\n"};
}

}  // namespace

std::function<bool()> WaitingFor(int seconds, const std::function<bool()>& stop_requested) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  return [until, stop_requested] {
    return !stop_requested() && std::chrono::steady_clock::now() < until;
  };
}

CommandResult RunOrganizeCommand(const OrganizeCommand& command, DriveServices& files,
                                 RecordFolder& records, DirectoryLocks& locks,
                                 const std::string& time,
                                 const std::function<bool()>& stop_requested, const Output& out) {
  const FolderPlace place = PlaceOfFolder(command.directory, files);
  if (!place.directory) return Refused(command.directory + ": " + place.problem);
  const Text& directory = *place.directory;
  // The run itself reads an unreadable directory as an empty one; here it is
  // a directory that cannot be organized. No name holds a "|", so this
  // listing only reads the directory, without taking its names.
  if (files.StartListing(JoinDosPath(directory, U"|")) != FsStatus::Ok) {
    return Refused(command.directory + ": cannot be read");
  }

  // A run of the window, an Undo or a watch on the same folder ends first.
  const Result<std::string> host_folder = files.HostPath(directory);
  const std::unique_ptr<DirectoryHold> hold =
      host_folder.Ok()
          ? HoldForRun(locks, *host_folder, WaitingFor(command.wait_seconds, stop_requested))
          : std::make_unique<DirectoryHold>();
  if (hold == nullptr) {
    return Refused(command.directory +
                   ": another run is at work in it (a GO, an Undo or a watch); --wait SECONDS "
                   "waits for it");
  }

  CommandResult result;
  const Text minimum = FromHostBytes(command.minimum);
  if (!BeginsWithNumber(minimum)) {
    result.err += "quillmoor: warning: the minimum '" + ShownName(command.minimum) +
                  "' is no number and reads as 0, so every root gets a folder\n";
  }

  const RunChoices choices{DriveTextOf(files, directory), directory, minimum, command.upper_case,
                           command.just_testing};
  // A testing run makes its lines as fast as it reads the names, with no step
  // between two that could keep a line waiting, so they go out a few
  // kilobytes at a time; a real run's each go out as its step ends.
  GatheredOutput gathered(out);
  const MoveLineSink lines = command.just_testing ? gathered.Lines(command.json, files)
                                                  : LinesTo(out, command.json, files);
  const DirectoryRun run{
      records,
      host_folder,
      time,
      RecordKind::Go,
      stop_requested,
      lines,
      [&result](const std::string& words) { result.err += "quillmoor: " + words + "\n"; }};
  const DirectoryRunEnd end = RunDirectoryOnce(files, choices, run);
  gathered.Flush();
  const RunCounts& counts = end.counts;
  const bool interrupted = end.stopped || stop_requested();
  if (command.json) {
    out(JsonGoSummary(directory, files, end, command.just_testing, interrupted).Line());
  } else {
    result.err += "quillmoor: " + GoSummary(counts, command.just_testing) + "\n";
  }
  if (end.cannot_undo) {
    result.err +=
        "quillmoor: warning: this run cannot be undone: " + UndoFaultInWords(*end.cannot_undo) +
        "\n";
  }
  if (interrupted) {
    result.err += "quillmoor: interrupted; the files not listed were left where they were\n";
    result.status = kExitInterrupted;
  } else if (counts.not_moved > 0 || counts.stopped_early) {
    result.status = kExitNotAllMoved;
  }
  return result;
}

}  // namespace quillmoor
