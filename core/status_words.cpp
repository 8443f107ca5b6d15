/*
 * Turns a file status into a phrase through two switches: the one for Undo words three statuses
 * itself and hands the rest to the general one.
 */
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
    // Ok has no words of its own and would also read "the move failed", so ask only about a step
    // that did not happen.
    case FsStatus::Ok:
    case FsStatus::Failed: break;
  }
  return U"the move failed";
}

Text NotPutBackInWords(FsStatus status) {
  // Undo moves a file from its new place to its old name, so NotFound speaks of the source,
  // AlreadyExists and NoTargetDirectory of the target.
  switch (status) {
    case FsStatus::NotFound: return U"it is no longer where GO put it";
    case FsStatus::AlreadyExists: return U"its old name is taken";
    case FsStatus::NoTargetDirectory: return U"its directory is missing";
    default: return StatusInWords(status);
  }
}

}  // namespace quillmoor
