/*
 * Turns statuses, faults and counts into translated phrases that are pieced together into list
 * lines and summaries. The put-back wording falls back on the not-moved wording, the line ends
 * wrap either one in brackets, and goSummary and cannotUndo both take their reason from undoFault.
 * Pieces meant to be appended carry their own leading space or comma, so they are added without a
 * separator.
 */
#include "ui/window_words.h"

#include "ui/qt_text.h"

namespace quillmoor {

QString WindowWords::notMoved(FsStatus status) {
  switch (status) {
    case FsStatus::AlreadyExists: return tr("a file of that name is already there");
    case FsStatus::NoPermission: return tr("no permission");
    case FsStatus::DiskFull: return tr("the disk is full");
    case FsStatus::NotFound: return tr("the file is gone");
    case FsStatus::NoTargetDirectory: return tr("its folder is missing");
    case FsStatus::NotReady: return tr("the drive is not ready");
    case FsStatus::Ambiguous: return tr("several files have that name in other letter cases");
    case FsStatus::BadName: return tr("the name is not allowed");
    case FsStatus::NameTooLong: return tr("the name is too long for the drive");
    case FsStatus::NotEmpty: return tr("the folder is not empty");
    case FsStatus::Unreachable: return tr("the drive cannot be reached");
    case FsStatus::BeingWritten: return tr("the file is still being written");
    // Ok shares the general wording with Failed, so even a status that names no failure yields a
    // phrase.
    case FsStatus::Ok:
    case FsStatus::Failed: break;
  }
  return tr("the move failed");
}

QString WindowWords::notPutBack(FsStatus status) {
  switch (status) {
    case FsStatus::NotFound: return tr("it is no longer where GO put it");
    case FsStatus::AlreadyExists: return tr("its old name is taken");
    case FsStatus::NoTargetDirectory: return tr("its directory is missing");
    // The three cases above read differently for a put-back; the rest borrow the GO wording, so
    // DiskFull gives "the disk is full" and Failed gives "the move failed". A new status that
    // needs its own words for Undo must be listed before this default.
    default: return notMoved(status);
  }
}

QString WindowWords::notMovedLineEnd(FsStatus status) {
  return tr(" (not moved: %1)").arg(notMoved(status));
}

QString WindowWords::notPutBackLineEnd(FsStatus status) {
  return tr(" (not put back: %1)").arg(notPutBack(status));
}

QString WindowWords::undoFault(const UndoFault& fault) {
  const QString detail = shownName(toQString(fault.detail));
  switch (fault.reason) {
    case UndoReason::NoHostFolder: return tr("its directory has no place on the host");
    case UndoReason::StateFolderReadOnly: return tr("the state folder is read-only");
    case UndoReason::StateFolderFull: return tr("the disk of the state folder is full");
    case UndoReason::StateFolderNotDirectory: return tr("the state folder is not a directory");
    case UndoReason::StateFolderForeign: return tr("the state folder belongs to another user");
    case UndoReason::StateFolderOpen: return tr("the records folder is open to other users");
    // Falls through to the text after the switch, which shows the detail.
    case UndoReason::StateFolderUnwritable: break;
    case UndoReason::MoveUnrecorded: return tr("a file it moved is missing from its record");
    case UndoReason::NothingToUndo: return tr("there is no GO to undo");
    case UndoReason::DirectoryOnNoDrive: return tr("its directory %1 is on no drive").arg(detail);
  }
  //: %1 is the system's own description of the fault, shown as it gives it.
  return tr("the state folder cannot be written (%1)").arg(detail);
}

QString WindowWords::runMessage(RunMessage message) {
  switch (message) {
    case RunMessage::NeitherIorR: break;
  }
  return tr("IncOrReturnRootCount called with neither I nor R!");
}

QString WindowWords::goSummary(const RunCounts& counts, bool just_testing,
                               const std::optional<UndoFault>& cannot_undo) {
  const QString folders = counts.folders == 1 ? tr("%1 folder").arg(counts.folders)
                                              : tr("%1 folders").arg(counts.folders);
  // Where a file has several lines, the counts say they are of files, and
  // the lines follow.
  const bool more_lines = counts.lines > counts.moved + counts.not_moved;
  QString moved = QString::number(counts.moved);
  if (more_lines) {
    moved = counts.moved == 1 ? tr("%1 file").arg(counts.moved) : tr("%1 files").arg(counts.moved);
  }
  // One arg call fills %1 and %2 in a single pass; chained calls would also replace a place marker
  // that came in with the first text.
  QString summary = just_testing ? tr("testing: %1 would move into %2").arg(moved, folders)
                                 : tr("%1 moved into %2").arg(moved, folders);
  if (counts.not_moved > 0) summary += tr(", %1 not moved").arg(counts.not_moved);
  if (more_lines) summary += tr(" (%1 lines)").arg(counts.lines);
  if (counts.stopped_early) summary += stoppedEarly();
  if (cannot_undo) summary += tr(", cannot be undone: %1").arg(undoFault(*cannot_undo));
  return summary;
}

QString WindowWords::undoSummary(int put_back, int not_put_back, bool stopped_early) {
  QString summary = tr("put back %1 files").arg(put_back);
  // A zero count leaves its part out, so 25 files with no failure read just "put back 25 files".
  if (not_put_back > 0) summary += tr(", %1 not put back").arg(not_put_back);
  if (stopped_early) summary += stoppedEarly();
  return summary;
}

QString WindowWords::stoppedEarly() { return tr(", stopped early: the drive cannot be reached"); }

// The text starts with a comma because it follows a finished summary. goSummary does not add it:
// its own stopped_early part speaks of an unreachable drive instead.
QString WindowWords::goStopped(bool just_testing) {
  if (just_testing) return tr(", stopped: the list is not complete");
  return tr(", stopped: the other files stayed where they were");
}

QString WindowWords::undoStopped() { return tr(", stopped: the next Undo puts back the rest"); }

QString WindowWords::cannotUndo(const UndoFault& fault) {
  return tr("cannot undo: %1").arg(undoFault(fault));
}

}  // namespace quillmoor
