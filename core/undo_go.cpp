#include "core/undo_go.h"

#include <algorithm>
#include <utility>

#include "core/dos_path.h"
#include "core/host_text.h"
#include "core/letter_case.h"

namespace quillmoor {

namespace {

std::optional<StoredGo> ReadGoRecord(RecordFolder& folder, const std::string& name,
                                     const RecordWarning& warn) {
  Text why;
  GoRecordReader reader(why);
  const Result<> read =
      folder.ReadLines(name, [&reader](std::string_view line) { return reader.Take(line); });
  std::optional<GoRecord> record;
  if (read.Ok()) {
    record = reader.End();
  } else {
    why = CannotReadRecord(read.Fault());
  }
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

// Whether a plain file of exactly that name is in the directory.
bool IsThere(FileServices& files, const Text& directory, const Text& name) {
  if (files.StartListing(JoinDosPath(directory, name)) != FsStatus::Ok) return false;
  while (const std::optional<Text> listed = files.NextName()) {
    if (*listed == name) return true;
  }
  return false;
}

// Removes each sub-directory the GO found already there that another GO
// made, whose Undo has been, once it is empty: that Undo found it still
// holding this GO's files, as when two runs went at once in one directory.
void RemoveFoldersUndoneGosMade(DriveServices& files, RecordFolder& folder, const StoredGo& go,
                                const Text& directory) {
  const GoRecord& record = go.record;
  std::vector<const Text*> joined;
  for (std::size_t k = 0; k < record.sub_directories.size(); ++k) {
    if (!record.made[k]) joined.push_back(&record.sub_directories[k]);
  }
  if (joined.empty()) return;
  for (const StoredGo& other : ReadGoRecords(folder, nullptr)) {
    const GoRecord& undone = other.record;
    if (other.name == go.name || undone.directory != record.directory ||
        (!undone.undone && !undone.stayed)) {
      continue;
    }
    for (std::size_t k = 0; k < undone.sub_directories.size(); ++k) {
      const Text& made = undone.sub_directories[k];
      if (undone.made[k] && std::any_of(joined.begin(), joined.end(), [&](const Text* name) {
            return SameIgnoringCase(*name, made);
          })) {
        (void)files.RemoveDirectory(JoinDosPath(directory, made));
      }
    }
  }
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
                   const UndoProgress& progress, const UndoStop& stop, const MoveLineSink& listed) {
  const GoRecord& record = go.record;
  const Result<Text> directory = files.DrivePathOfHost(record.directory);
  if (!directory.Ok()) {
    return NothingDone({UndoReason::DirectoryOnNoDrive, FromHostBytes(record.directory)});
  }
  UndoOutcome outcome;
  outcome.directory = *directory;

  const std::vector<std::size_t> to_put_back = record.MovesToPutBack();
  const int total = static_cast<int>(to_put_back.size());
  std::vector<std::size_t> stayed;
  {  // told of every old name first, the layer can make the puttings back cheaper
    PackedTexts old_names;
    PlannedMove move;
    for (const std::size_t i : to_put_back) {
      record.moves.CopyTo(i, move);
      old_names.push_back(move.name);
    }
    files.ExpectPutBacks(*directory, old_names);
  }
  // Each sub-directory the GO made goes as soon as the last of its files has
  // been tried, while the directory is still at hand; one that holds
  // anything, or that the GO found already there, stays.
  std::vector<std::size_t> last_tried(record.sub_directories.size(), to_put_back.size());
  for (std::size_t k = 0; k < to_put_back.size(); ++k) {
    last_tried[record.moves.SubDirectoryOf(to_put_back[k])] = k;
  }
  std::vector<Text> sub_directory_paths;
  sub_directory_paths.reserve(record.sub_directories.size());
  for (const Text& sub : record.sub_directories) {
    sub_directory_paths.push_back(JoinDosPath(*directory, sub));
  }
  std::vector<bool> tried_removing(record.sub_directories.size(), false);
  const auto remove_made = [&](std::size_t sub) {
    if (record.made[sub] && !tried_removing[sub]) {
      tried_removing[sub] = true;
      (void)files.RemoveDirectory(sub_directory_paths[sub]);
    }
  };
  // Looked at once, for the first file found nowhere: with the directory
  // away (renamed, its drive gone), every file may still come back.
  std::optional<bool> directory_there;
  // Each move is unpacked into the same texts, and each line made in the
  // same place, so that a file costs no new copies of its names.
  PlannedMove move;
  MoveLine line;
  for (std::size_t k = 0; k < to_put_back.size(); ++k) {
    if (stop && stop()) {
      outcome.stopped = true;
      stayed.insert(stayed.end(), to_put_back.begin() + static_cast<std::ptrdiff_t>(k),
                    to_put_back.end());
      break;
    }
    const std::size_t i = to_put_back[k];
    record.moves.CopyTo(i, move);
    const Text& sub_directory = sub_directory_paths[move.sub_directory];
    const FsStatus moved = files.PutBack(JoinDosPath(sub_directory, move.new_name),
                                         JoinDosPath(*directory, move.name));
    if (progress) progress(static_cast<int>(k) + 1, total);
    // Found under its old name, the file needs nothing.
    if (moved != FsStatus::NotFound || !IsThere(files, *directory, move.name)) {
      bool gone = false;
      if (moved == FsStatus::NotFound) {
        if (!directory_there) directory_there = files.ResolveDirectory(*directory).Ok();
        gone = *directory_there;
      }
      line.name = move.name;
      line.moved_name = move.new_name;
      line.sub_directory = sub_directory;
      line.end = moved == FsStatus::Ok ? StepEnd::PutBack : StepEnd::NotPutBack;
      line.status = moved;
      if (moved == FsStatus::Ok) {
        ++outcome.put_back;
      } else {
        ++outcome.not_put_back;
        if (!gone) stayed.push_back(i);
      }
      outcome.lines.Add(line);
      if (listed) listed(line);
      if (moved == FsStatus::Unreachable) {
        outcome.stopped_early = true;
        return outcome;
      }
    }
    if (last_tried[move.sub_directory] == k) remove_made(move.sub_directory);
  }
  outcome.stayed = static_cast<int>(stayed.size());
  for (std::size_t sub = 0; sub < record.sub_directories.size(); ++sub) remove_made(sub);
  RemoveFoldersUndoneGosMade(files, folder, go, *directory);
  // Undone once every file is back or gone for good; until then the next
  // Undo offers this GO again and tries the files that stayed.
  (void)folder.Append(go.name, stayed.empty() ? std::string(kUndoneLine) : StayedLines(stayed),
                      true);
  return outcome;
}

UndoOutcome UndoLastGo(DriveServices& files, RecordFolder& folder, const RecordWarning& warn,
                       const UndoProgress& progress, const UndoStop& stop,
                       const MoveLineSink& listed) {
  if (std::optional<UndoFault> refused = folder.Refusal()) return NothingDone(std::move(*refused));
  const std::optional<StoredGo> go = LastGoToUndo(folder, warn);
  if (!go) return NothingDone({UndoReason::NothingToUndo});
  return UndoGo(files, folder, *go, progress, stop, listed);
}

}  // namespace quillmoor
