#pragma once

#include <optional>

#include <QCoreApplication>
#include <QString>

#include "core/file_services.h"
#include "core/message_sink.h"
#include "core/run_observer.h"
#include "core/undo_fault.h"

namespace quillmoor {

/// What the run and Undo hand over (statuses, faults, messages, counts), in
/// the window's language; what the host said stays as it said it.
class WindowWords {
  Q_DECLARE_TR_FUNCTIONS(WindowWords)

 public:
  /// Why a file was not moved, "the disk is full".
  [[nodiscard]] static QString notMoved(FsStatus status);
  /// Why a file was not put back, "its old name is taken".
  [[nodiscard]] static QString notPutBack(FsStatus status);
  /// The reasons as the end of a move list's line:
  /// " (not moved: the disk is full)", " (not put back: its old name is taken)".
  [[nodiscard]] static QString notMovedLineEnd(FsStatus status);
  [[nodiscard]] static QString notPutBackLineEnd(FsStatus status);

  /// Why a GO cannot be undone, or why Undo does nothing: "the state folder
  /// is read-only".
  [[nodiscard]] static QString undoFault(const UndoFault& fault);
  /// A message of the run, for a message box.
  [[nodiscard]] static QString runMessage(RunMessage message);

  /// "25 moved into 6 folders, 1 not moved", or "testing: 25 would move into
  /// 6 folders", or where a file has several lines "testing: 3 files would
  /// move into 1 folder (6 lines)"; and why the GO cannot be undone, when its
  /// record failed.
  [[nodiscard]] static QString goSummary(const RunCounts& counts, bool just_testing,
                                         const std::optional<UndoFault>& cannot_undo);
  /// "put back 25 files, 1 not put back".
  [[nodiscard]] static QString undoSummary(int put_back, int not_put_back, bool stopped_early);
  /// What a summary ends with when the user stopped the GO or the Undo.
  [[nodiscard]] static QString goStopped(bool just_testing);
  [[nodiscard]] static QString undoStopped();
  /// "cannot undo: there is no GO to undo".
  [[nodiscard]] static QString cannotUndo(const UndoFault& fault);

 private:
  // What a summary ends with when the drive could not be reached.
  [[nodiscard]] static QString stoppedEarly();
};

}  // namespace quillmoor
