#include "core/status_words.h"

namespace quillmoor {

Text StatusInWords(FsStatus status) {
  switch (status) {
    case FsStatus::AlreadyExists: return U"a file of that name is already there";
    case FsStatus::NoPermission: return U"no permission";
    case FsStatus::DiskFull: return U"the disk is full";
    case FsStatus::NotFound: return U"the file is gone";
    case FsStatus::NoTargetDirectory: return U"its folder is missing";
    case FsStatus::NotReady: return U"the drive is not ready";
    case FsStatus::Ambiguous: return U"several files have that name in other letter cases";
    case FsStatus::BadName: return U"the name is not allowed";
    case FsStatus::NameTooLong: return U"the name is too long for the drive";
    case FsStatus::NotEmpty: return U"the folder is not empty";
    case FsStatus::Unreachable: return U"the drive cannot be reached";
    case FsStatus::BeingWritten: return U"the file is still being written";
    case FsStatus::Ok:
    case FsStatus::Failed: break;
  }
  return U"the move failed";
}

Text NotPutBackInWords(FsStatus status) {
  switch (status) {
    case FsStatus::NotFound: return U"it is no longer where GO put it";
    case FsStatus::AlreadyExists: return U"its old name is taken";
    case FsStatus::NoTargetDirectory: return U"its directory is missing";
    default: return StatusInWords(status);
  }
}

Text UndoFaultInWords(const UndoFault& fault) {
  switch (fault.reason) {
    case UndoReason::NoHostFolder: return U"its directory has no place on the host";
    case UndoReason::StateFolderReadOnly: return U"the state folder is read-only";
    case UndoReason::StateFolderFull: return U"the disk of the state folder is full";
    case UndoReason::StateFolderNotDirectory: return U"the state folder is not a directory";
    case UndoReason::StateFolderForeign: return U"the state folder belongs to another user";
    case UndoReason::StateFolderOpen: return U"the records folder is open to other users";
    case UndoReason::StateFolderUnwritable: break;
    case UndoReason::MoveUnrecorded: return U"a file it moved is missing from its record";
    case UndoReason::NothingToUndo: return U"there is no GO to undo";
    case UndoReason::DirectoryOnNoDrive:
      return U"its directory " + fault.detail + U" is on no drive";
  }
  return U"the state folder cannot be written (" + fault.detail + U")";
}

}  // namespace quillmoor
