/*
 * Puts back the files of a kept GO, and lists the records that are kept. The undo path looks for
 * the newest GO to undo, takes the hold on its directory, looks again under that hold and only
 * then lets files be moved; the outcome then becomes a summary and an exit status. The history
 * path takes no hold and builds its lines in the result. Both collect warnings about records in
 * the result's error text.
 */
#include "cli/record_commands.h"

#include <memory>
#include <optional>
#include <string>

#include "cli/english_words.h"
#include "cli/move_list_output.h"
#include "core/host_text.h"
#include "core/shown_name.h"
#include "core/undo_go.h"

namespace quillmoor {

namespace {

// A record that is skipped is told on standard error, and the rest go on.
RecordWarning WarnInto(std::string& err) {
  // The callback keeps a reference to `err`, so that string has to outlive it.
  return [&err](const Text& warning) {
    err += "quillmoor: warning: " + ToHostBytes(ShownName(warning)) + "\n";
  };
}

// Only a count of exactly 1 is singular: 0 gives "0 files" and 1 gives "1 file".
std::string Files(int count) { return std::to_string(count) + (count == 1 ? " file" : " files"); }

// The Undo of the newest GO, made while its directory is held; nullopt when
// another run held it for longer than the command waits.
std::optional<UndoOutcome> HeldUndo(const UndoCommand& command, DriveServices& files,
                                    RecordFolder& records, DirectoryLocks& locks,
                                    const std::function<bool()>& stop_requested,
                                    const MoveLineSink& listed, std::string& err) {
  const RecordWarning warn = WarnInto(err);
  // The directory to hold is known only from the record, so the records are read once before there
  // is a hold.
  std::optional<StoredGo> go = LastGoToUndo(records, warn);
  // With no GO there is no directory to hold, so UndoLastGo gives the outcome and nobody is waited
  // for.
  if (!go) return UndoLastGo(files, records, warn, nullptr, stop_requested, listed);
  const std::unique_ptr<DirectoryHold> hold =
      HoldForRun(locks, go->record.directory, WaitingFor(command.wait_seconds, stop_requested));
  // A stop asked for during the wait ends up here too. With 0 wait seconds one try is made.
  if (hold == nullptr) return std::nullopt;
  // The run that held the directory may have been an Undo of this GO.
  std::string unheard;
  // The first reading already put its warnings into `err`; these go to a string that is dropped,
  // or each would be told twice.
  go = LastGoToUndo(records, WarnInto(unheard));
  if (!go) return UndoLastGo(files, records, warn, nullptr, stop_requested, listed);
  return UndoGo(files, records, *go, nullptr, stop_requested, listed);
}

// Whether the GO is undone, and if not, whether an Undo left files behind.
std::string UndoneInWords(const GoRecord& record) {
  // `undone` is tested first, so it wins over a list of stayed files. A list that is present but
  // empty still reads as "partly undone, 0 stayed".
  if (record.undone) return "undone";
  if (!record.stayed) return "not undone";
  return "partly undone, " + std::to_string(record.stayed->size()) + " stayed";
}

}  // namespace

CommandResult RunUndoCommand(const UndoCommand& command, DriveServices& files,
                             RecordFolder& records, DirectoryLocks& locks,
                             const std::function<bool()>& stop_requested, const Output& out) {
  CommandResult result;
  const std::optional<UndoOutcome> held = HeldUndo(command, files, records, locks, stop_requested,
                                                   LinesTo(out, command.json, files), result.err);
  if (!held) {
    result.status = kExitUsage;
    result.err +=
        "quillmoor: cannot undo now: another run is at work in its directory (a GO, an Undo or "
        "a watch); --wait SECONDS waits for it\n";
    return result;
  }
  const UndoOutcome& outcome = *held;
  // A failed Undo returns before the summary, so with --json no summary object is written either.
  if (outcome.failure) {
    result.status = kExitUsage;
    result.err += "quillmoor: cannot undo: " + UndoFaultInWords(*outcome.failure) + "\n";
    return result;
  }
  const std::string summary =
      UndoSummary(outcome.put_back, outcome.not_put_back, outcome.stopped_early, outcome.directory);
  // The JSON summary follows the undo lines on `out`; the plain one goes to standard error, which
  // leaves only undo lines on `out`.
  if (command.json) {
    out(JsonSummary(outcome.directory, files)
            .AddNumber("put_back", outcome.put_back)
            .AddNumber("not_put_back", outcome.not_put_back)
            .AddNumber("stayed", outcome.stayed)
            .AddFlag("stopped_early", outcome.stopped_early)
            .AddFlag("interrupted", outcome.stopped)
            .AddHostBytes("text", summary)
            .Line());
  } else {
    result.err += "quillmoor: " + summary + "\n";
  }
  if (outcome.not_put_back > 0) result.status = kExitNotAllMoved;
  // Tested last so that it overrides the status above: with 2 files not put back and a stop, the
  // command ends with 130, not 1.
  if (outcome.stopped) {
    result.err += "quillmoor: interrupted; the next --undo puts back the files left\n";
    result.status = kExitInterrupted;
  }
  return result;
}

CommandResult RunHistoryCommand(const HistoryCommand& command, DriveServices& files,
                                RecordFolder& records) {
  CommandResult result;
  const std::vector<StoredGo> stored = ReadGoRecords(records, WarnInto(result.err));
  for (const StoredGo& go : stored) {
    // The record keeps a host path, which may have no drive path now. The JSON then lacks
    // "directory" but still has "host_directory", and the plain line shows the host path.
    const Result<Text> directory = files.DrivePathOfHost(go.record.directory);
    if (command.json) {
      JsonObject record;
      record.AddText("type", U"record").AddHostBytes("time", go.record.time);
      if (directory.Ok()) record.AddText("directory", *directory);
      record.AddHostBytes("host_directory", go.record.directory)
          .AddNumber("files_moved", go.record.FilesMoved())
          .AddFlag("undone", go.record.undone)
          .AddNumber("stayed",
                     go.record.stayed ? static_cast<long long>(go.record.stayed->size()) : 0);
      result.out += record.Line();
      continue;
    }
    result.out += go.record.time + "  " +
                  ShownName(directory.Ok() ? ToHostBytes(*directory) : go.record.directory) + "  " +
                  Files(go.record.FilesMoved()) + " moved  " + UndoneInWords(go.record) + "\n";
  }
  // Written even when there are no records, with "records" as 0; without --json an empty history
  // prints nothing.
  if (command.json) {
    JsonObject summary;
    summary.AddText("type", U"summary").AddNumber("records", static_cast<long long>(stored.size()));
    result.out += summary.Line();
  }
  return result;
}

}  // namespace quillmoor
