/*
 * Turns a Failure met in the record folder into words for the user: a reason for Undo when no
 * record could be made, a phrase when one cannot be read. Both functions test the layer's own
 * findings first, since these share NoPermission with plain host refusals and only the error
 * number tells them apart.
 */
#include "core/record_folder.h"

#include <cerrno>

#include "core/host_text.h"

namespace quillmoor {

namespace {

// The layer's own findings, told apart by their error: the folder or the
// record is another user's (EPERM), or others may write to it (no error).
bool IsForeign(const Failure& failure) {
  return failure.status == FsStatus::NoPermission && failure.error == EPERM;
}
bool IsOpenToOthers(const Failure& failure) {
  return failure.status == FsStatus::NoPermission && failure.error == 0;
}

}  // namespace

UndoFault CannotRecord(const Failure& failure) {
  // Must precede the switch: NoPermission with EPERM or 0 would otherwise end as
  // StateFolderReadOnly, which is left for other errors such as EACCES.
  if (IsForeign(failure)) return {UndoReason::StateFolderForeign};
  if (IsOpenToOthers(failure)) return {UndoReason::StateFolderOpen};
  switch (failure.status) {
    case FsStatus::NoPermission: return {UndoReason::StateFolderReadOnly};
    case FsStatus::DiskFull: return {UndoReason::StateFolderFull};
    case FsStatus::NoTargetDirectory: return {UndoReason::StateFolderNotDirectory};
    default:
      // Only this reason carries the host's words, as the status alone does not tell what went
      // wrong.
      return {UndoReason::StateFolderUnwritable, FromHostBytes(HostErrorWords(failure.error))};
  }
}

Text CannotReadRecord(const Failure& failure) {
  if (IsForeign(failure)) return U"it is not the user's own";
  if (IsOpenToOthers(failure)) return U"it is open to other users";
  // These two go by the error number alone, whatever the status, so they come before the switch
  // could give a vaguer answer.
  if (failure.error == EFBIG) return U"it is larger than any record";
  if (failure.error == ENOMEM) return U"there is not enough memory to read it";
  switch (failure.status) {
    case FsStatus::NotReady: return U"the state folder cannot be read";
    case FsStatus::NotFound: return U"it is not a plain file that can be read";
    default: return U"it cannot be read";
  }
}

}  // namespace quillmoor
