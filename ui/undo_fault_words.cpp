/*
 * Turns an UndoFault into a translated phrase chosen by its reason; the fault's detail enters the
 * text only for an unwritable state folder and a directory on no drive.
 */
#include "ui/undo_fault_words.h"

#include "ui/qt_text.h"

namespace quillmoor {

QString UndoFaultWords::reason(const UndoFault& fault) {
  const QString detail = toQString(fault.detail);
  switch (fault.reason) {
    case UndoReason::NoHostFolder: return tr("its directory has no place on the host");
    case UndoReason::StateFolderReadOnly: return tr("the state folder is read-only");
    case UndoReason::StateFolderFull: return tr("the disk of the state folder is full");
    case UndoReason::StateFolderNotDirectory: return tr("the state folder is not a directory");
    case UndoReason::StateFolderForeign: return tr("the state folder belongs to another user");
    case UndoReason::StateFolderOpen: return tr("the records folder is open to other users");
    // Leaves the switch for the wording below it, which a value outside the listed cases would
    // also get. With no default here, compilers that warn about unhandled enumerators can point
    // out a new reason.
    case UndoReason::StateFolderUnwritable: break;
    case UndoReason::MoveUnrecorded: return tr("a file it moved is missing from its record");
    case UndoReason::NothingToUndo: return tr("there is no GO to undo");
    case UndoReason::DirectoryOnNoDrive: return tr("its directory %1 is on no drive").arg(detail);
  }
  //: %1 is the system's own description of the fault, shown as it gives it.
  return tr("the state folder cannot be written (%1)").arg(detail);
}

}  // namespace quillmoor
