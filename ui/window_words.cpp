#include "ui/window_words.h"

#include "ui/undo_fault_words.h"

namespace quillmoor {

QString WindowWords::goSummary(const RunCounts& counts, bool just_testing,
                               const std::optional<UndoFault>& cannot_undo) {
  const QString folders = counts.folders == 1 ? tr("%1 folder").arg(counts.folders)
                                              : tr("%1 folders").arg(counts.folders);
  if (just_testing) {
    return tr("testing: %1 would move into %2").arg(QString::number(counts.moved), folders);
  }
  QString summary = tr("%1 moved into %2").arg(QString::number(counts.moved), folders);
  if (counts.not_moved > 0) summary += tr(", %1 not moved").arg(counts.not_moved);
  if (counts.stopped_early) summary += stoppedEarly();
  if (cannot_undo) {
    summary += tr(", cannot be undone: %1").arg(UndoFaultWords::reason(*cannot_undo));
  }
  return summary;
}

QString WindowWords::undoSummary(int put_back, int not_put_back, bool stopped_early) {
  QString summary = tr("put back %1 files").arg(put_back);
  if (not_put_back > 0) summary += tr(", %1 not put back").arg(not_put_back);
  if (stopped_early) summary += stoppedEarly();
  return summary;
}

QString WindowWords::stoppedEarly() { return tr(", stopped early: the drive cannot be reached"); }

QString WindowWords::cannotUndo(const UndoFault& fault) {
  return tr("cannot undo: %1").arg(UndoFaultWords::reason(fault));
}

}  // namespace quillmoor
