#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record_folder.h"
#include "core/run_observer.h"
#include "core/undo_fault.h"

namespace quillmoor {

/// How many records the folder keeps of each kind: the newest GOs, and the
/// newest runs of watches, undone or not.
inline constexpr std::size_t kKeptRecords = 50;

/// Keeps the record of one real GO in `folder`: its plan, complete and on
/// disk before the first change; then, as they happen, the sub-directories it
/// made, each move the plan lacked (before that move) and each move that
/// failed; at the end the plan's moves the run never made (it was stopped
/// between two moves, or a file had gone) and the mark that it is done, on
/// disk. Never changes the
/// run: a record that cannot be written only makes CannotUndo() say why.
class GoRecorder : public RunObserver {
 public:
  /// `directory` is the host folder of the chosen directory, or why it has
  /// none.
  GoRecorder(RecordFolder& folder, Result<std::string> directory, std::string time,
             RecordKind kind = RecordKind::Go);

  void Planned(const RunPlan& plan) override;
  void MakingDirectory(std::size_t sub_directory) override;
  void MadeDirectory(std::size_t sub_directory) override;
  void Unplanned(const PlannedMove& move) override;
  void Moved(std::size_t move, FsStatus result) override;

  /// Marks the record done, once the run has returned.
  void Finish();

  /// Drops the record of a run that made no folder and moved no file, and so
  /// left nothing to take back.
  void ForgetIfNothingChanged(const RunCounts& counts);

  /// Why the GO cannot be undone, when its record could not be written.
  [[nodiscard]] const std::optional<UndoFault>& CannotUndo() const { return cannot_undo_; }

 private:
  [[nodiscard]] bool Append(const std::string& line, bool flush);
  void DropOldRecords();

  RecordFolder& folder_;
  Result<std::string> directory_;
  std::string time_;
  RecordKind kind_;
  std::optional<std::string> name_;
  std::optional<UndoFault> cannot_undo_;
  std::vector<bool> tried_;  // by planned move: the run told how it ended
  std::string made_line_;    // the "made" line of the folder made last, not yet written
  bool made_folder_ = false;
};

}  // namespace quillmoor
