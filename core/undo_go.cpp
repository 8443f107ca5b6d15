#include "core/undo_go.h"

#include <utility>

#include "core/dos_path.h"
#include "core/host_text.h"
#include "core/status_words.h"

namespace quillmoor {

namespace {

std::optional<StoredGo> ReadGoRecord(RecordFolder& folder, const std::string& name,
                                     const RecordWarning& warn) {
  Text why;
  std::optional<std::string> bytes = folder.Read(name, why);
  std::optional<GoRecord> record;
  if (bytes) record = ParseGoRecord(*bytes, why);
  if (!record) {
    if (warn) warn(U"skipped the GO record " + FromHostBytes(name) + U": " + why);
    return std::nullopt;
  }
  return StoredGo{name, std::move(*record)};
}

UndoOutcome NothingDone(UndoFault why) {
  UndoOutcome outcome;
  outcome.failure = std::move(why);
  return outcome;
}

// Whether a plain file of that name, in any letter case, is in the directory.
bool IsThere(FileServices& files, const Text& directory, const Text& name) {
  return files.StartListing(JoinDosPath(directory, name)) == FsStatus::Ok &&
         files.NextName().has_value();
}

}  // namespace

std::vector<StoredGo> ReadGoRecords(RecordFolder& folder, const RecordWarning& warn) {
  std::vector<StoredGo> records;
  for (const std::string& name : folder.Names()) {
    if (std::optional<StoredGo> go = ReadGoRecord(folder, name, warn)) {
      records.push_back(std::move(*go));
    }
  }
  return records;
}

std::optional<StoredGo> LastGoToUndo(RecordFolder& folder, const RecordWarning& warn) {
  for (const std::string& name : folder.Names()) {
    std::optional<StoredGo> go = ReadGoRecord(folder, name, warn);
    if (go && !go->record.undone) return go;
  }
  return std::nullopt;
}

UndoOutcome UndoGo(DriveServices& files, RecordFolder& folder, const StoredGo& go,
                   const UndoProgress& progress) {
  const GoRecord& record = go.record;
  const std::optional<Text> directory = files.DrivePathOfHost(record.directory);
  if (!directory) {
    return NothingDone({UndoReason::DirectoryOnNoDrive, FromHostBytes(record.directory)});
  }
  UndoOutcome outcome;
  outcome.directory = *directory;

  const int total = record.FilesMoved();
  int done = 0;
  for (std::size_t i = 0; i < record.moves.size(); ++i) {
    if (record.failed[i]) continue;
    const PlannedMove& move = record.moves[i];
    const Text from = JoinDosPath(
        JoinDosPath(*directory, record.sub_directories[move.sub_directory]), move.new_name);
    const FsStatus moved = files.Move(from, JoinDosPath(*directory, move.name));
    if (progress) progress(++done, total);
    if (moved == FsStatus::NotFound && IsThere(files, *directory, move.name)) continue;
    Text line = move.name + U"<-- " + from;
    if (moved == FsStatus::Ok) {
      ++outcome.put_back;
    } else {
      ++outcome.not_put_back;
      outcome.reasons.push_back({outcome.move_list.size() + line.size(), moved});
      line += U" (not put back: " + NotPutBackInWords(moved) + U")";
    }
    outcome.move_list += line + U"\r\n";
    if (moved == FsStatus::Unreachable) {
      outcome.stopped_early = true;
      return outcome;
    }
  }
  for (std::size_t k = 0; k < record.sub_directories.size(); ++k) {
    // One that holds anything, or that the GO found already there, stays.
    if (record.made[k]) {
      (void)files.RemoveDirectory(JoinDosPath(*directory, record.sub_directories[k]));
    }
  }
  // Marked once every file had its turn; a file that stayed is reported, and
  // the next Undo steps further back.
  (void)folder.Append(go.name, std::string(kUndoneLine), true);
  return outcome;
}

UndoOutcome UndoLastGo(DriveServices& files, RecordFolder& folder, const RecordWarning& warn,
                       const UndoProgress& progress) {
  if (std::optional<UndoFault> refused = folder.Refusal()) return NothingDone(std::move(*refused));
  const std::optional<StoredGo> go = LastGoToUndo(folder, warn);
  if (!go) return NothingDone({UndoReason::NothingToUndo});
  return UndoGo(files, folder, *go, progress);
}

}  // namespace quillmoor
