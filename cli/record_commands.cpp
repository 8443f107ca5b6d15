#include "cli/record_commands.h"

#include <string>

#include "cli/move_list_output.h"
#include "core/host_text.h"
#include "core/status_words.h"
#include "core/undo_go.h"

namespace quillmoor {

namespace {

// A record that is skipped is told on standard error, and the rest go on.
RecordWarning WarnInto(std::string& err) {
  return
      [&err](const Text& warning) { err += "quillmoor: warning: " + ToHostBytes(warning) + "\n"; };
}

std::string Files(int count) { return std::to_string(count) + (count == 1 ? " file" : " files"); }

}  // namespace

CommandResult RunUndoCommand(DriveServices& files, RecordFolder& records) {
  CommandResult result;
  const UndoOutcome outcome = UndoLastGo(files, records, WarnInto(result.err), nullptr);
  if (outcome.failure) {
    result.status = kExitUsage;
    result.err +=
        "quillmoor: cannot undo: " + ToHostBytes(UndoFaultInWords(*outcome.failure)) + "\n";
    return result;
  }
  result.out = HostLines(outcome.move_list);
  result.err +=
      std::to_string(outcome.put_back) + " put back into " + ToHostBytes(outcome.directory);
  if (outcome.not_put_back > 0) {
    result.err += ", " + std::to_string(outcome.not_put_back) + " not put back";
    result.status = kExitNotAllMoved;
  }
  if (outcome.stopped_early) result.err += kStoppedEarly;
  result.err += "\n";
  return result;
}

CommandResult RunHistoryCommand(DriveServices& files, RecordFolder& records) {
  CommandResult result;
  for (const StoredGo& go : ReadGoRecords(records, WarnInto(result.err))) {
    const std::optional<Text> directory = files.DrivePathOfHost(go.record.directory);
    result.out += go.record.time + "  " +
                  (directory ? ToHostBytes(*directory) : go.record.directory) + "  " +
                  Files(go.record.FilesMoved()) + " moved  " +
                  (go.record.undone ? "undone" : "not undone") + "\n";
  }
  return result;
}

}  // namespace quillmoor
