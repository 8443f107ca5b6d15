/*
 * Names statuses for messages and wraps the virtual NextNameInto in a form that returns each name
 * as its own text.
 */
#include "core/file_services.h"

#include <ostream>

namespace quillmoor {

const char* StatusName(FsStatus status) {
  switch (status) {
    case FsStatus::Ok: return "Ok";
    case FsStatus::NotFound: return "NotFound";
    case FsStatus::NoTargetDirectory: return "NoTargetDirectory";
    case FsStatus::AlreadyExists: return "AlreadyExists";
    case FsStatus::NotReady: return "NotReady";
    case FsStatus::NoPermission: return "NoPermission";
    case FsStatus::DiskFull: return "DiskFull";
    case FsStatus::NameTooLong: return "NameTooLong";
    case FsStatus::NotEmpty: return "NotEmpty";
    case FsStatus::BeingWritten: return "BeingWritten";
    case FsStatus::Ambiguous: return "Ambiguous";
    case FsStatus::BadName: return "BadName";
    case FsStatus::Unreachable: return "Unreachable";
    case FsStatus::Failed: return "Failed";
  }
  // Without a default case, compilers can warn when a new status lacks its name here.
  return "?";
}

void PrintTo(FsStatus status, std::ostream* out) { *out << StatusName(status); }

std::optional<Text> FileServices::NextName() {
  Text name;
  // At the listing's end the unused text is dropped, so an empty optional means the end.
  if (!NextNameInto(name)) return std::nullopt;
  return name;
}

}  // namespace quillmoor
