/*
 * Writes a fault as its reason's enumerator name, followed by any detail in parentheses, converted
 * to host bytes.
 */
#include "core/undo_fault.h"

#include <ostream>

#include "core/host_text.h"

namespace quillmoor {

const char* UndoReasonName(UndoReason reason) {
  switch (reason) {
    case UndoReason::NoHostFolder: return "NoHostFolder";
    case UndoReason::StateFolderReadOnly: return "StateFolderReadOnly";
    case UndoReason::StateFolderFull: return "StateFolderFull";
    case UndoReason::StateFolderNotDirectory: return "StateFolderNotDirectory";
    case UndoReason::StateFolderForeign: return "StateFolderForeign";
    case UndoReason::StateFolderOpen: return "StateFolderOpen";
    case UndoReason::StateFolderUnwritable: return "StateFolderUnwritable";
    case UndoReason::MoveUnrecorded: return "MoveUnrecorded";
    case UndoReason::NothingToUndo: return "NothingToUndo";
    case UndoReason::DirectoryOnNoDrive: return "DirectoryOnNoDrive";
  }
  // Reached by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in UndoFault's namespace.
void PrintTo(const UndoFault& fault, std::ostream* out) {
  *out << UndoReasonName(fault.reason);
  // With the detail "disk" this gives "StateFolderFull (disk)", with none just "StateFolderFull".
  if (!fault.detail.empty()) *out << " (" << ToHostBytes(fault.detail) << ")";
}

}  // namespace quillmoor
