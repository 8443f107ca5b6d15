#include "core/go_recorder.h"

#include <utility>
#include <vector>

#include "core/go_record.h"

namespace quillmoor {

GoRecorder::GoRecorder(RecordFolder& folder, Result<std::string> directory, std::string time,
                       RecordKind kind)
    : folder_(folder), directory_(std::move(directory)), time_(std::move(time)), kind_(kind) {}

void GoRecorder::Planned(const RunPlan& plan) {
  // Without a sub-directory to make the run changes nothing, and there is
  // nothing to take back.
  if (plan.sub_directories.empty()) return;
  if (!directory_.Ok()) {
    cannot_undo_ = UndoFault{UndoReason::NoHostFolder};
    return;
  }
  const Result<std::string> made = folder_.Create(
      [&](const auto& put) { WriteGoRecordPlan(time_, *directory_, plan, put); }, kind_);
  if (!made.Ok()) {
    cannot_undo_ = CannotRecord(made.Fault());
    return;
  }
  name_ = *made;
  tried_.assign(plan.moves.size(), false);
  DropOldRecords();
}

void GoRecorder::MakingDirectory(std::size_t sub_directory) {
  (void)Append(MakingLine(sub_directory), false);
}

void GoRecorder::MadeDirectory(std::size_t sub_directory) {
  made_folder_ = true;
  // Written with the line after it, one write for the two: a record cut off
  // between them ends in the folder's "making" line, which tells as much.
  if (name_) made_line_ = MadeLine(sub_directory);
}

void GoRecorder::Unplanned(const PlannedMove& move) {
  // Written before the move, not flushed: a kill of the program keeps what
  // it wrote, and only a move without its line could not be taken back.
  if (!Append(ExtraLine(move), false) && name_ && !cannot_undo_) {
    cannot_undo_ = UndoFault{UndoReason::MoveUnrecorded};
  }
}

void GoRecorder::Moved(std::size_t move, FsStatus result) {
  if (move < tried_.size()) tried_[move] = true;
  // A drive that stopped answering may have made the move before it went:
  // Undo looks where that file is.
  if (result != FsStatus::Ok && result != FsStatus::Unreachable) {
    (void)Append(FailedLine(move), false);
  }
}

void GoRecorder::Finish() {
  // A move never tried did not happen; without its line the record would
  // count it among the files moved.
  for (std::size_t move = 0; move < tried_.size(); ++move) {
    if (!tried_[move]) (void)Append(FailedLine(move), false);
  }
  (void)Append(std::string(kDoneLine), true);
}

void GoRecorder::ForgetIfNothingChanged(const RunCounts& counts) {
  if (!name_ || made_folder_ || counts.moved > 0) return;
  folder_.Remove(*name_);
  name_.reset();
}

bool GoRecorder::Append(const std::string& line, bool flush) {
  if (!name_) return false;
  // A line lost here costs little: Undo looks where each file is, and only
  // keeps a sub-directory it does not know the GO made.
  if (made_line_.empty()) return folder_.Append(*name_, line, flush).Ok();
  made_line_ += line;
  const bool written = folder_.Append(*name_, made_line_, flush).Ok();
  made_line_.clear();
  return written;
}

void GoRecorder::DropOldRecords() {
  std::size_t kept = 0;
  for (const std::string& name : folder_.Names()) {
    if (folder_.KindOf(name) == kind_ && ++kept > kKeptRecords) folder_.Remove(name);
  }
}

}  // namespace quillmoor
