#pragma once

#include <optional>

#include <QCoreApplication>
#include <QString>

#include "core/run_observer.h"
#include "core/undo_fault.h"

namespace quillmoor {

/// What the window says of a GO or an Undo, in the window's language.
class WindowWords {
  Q_DECLARE_TR_FUNCTIONS(WindowWords)

 public:
  /// "25 moved into 6 folders, 1 not moved", or "testing: 25 would move into
  /// 6 folders"; and why the GO cannot be undone, when its record failed.
  [[nodiscard]] static QString goSummary(const RunCounts& counts, bool just_testing,
                                         const std::optional<UndoFault>& cannot_undo);
  /// "put back 25 files, 1 not put back".
  [[nodiscard]] static QString undoSummary(int put_back, int not_put_back, bool stopped_early);
  /// "cannot undo: there is no GO to undo".
  [[nodiscard]] static QString cannotUndo(const UndoFault& fault);

 private:
  // What a summary ends with when the drive could not be reached.
  [[nodiscard]] static QString stoppedEarly();
};

}  // namespace quillmoor
