#include "platform/errno_status.h"

#include <cerrno>

namespace quillmoor {

FsStatus StatusFromErrno(int error) {
  switch (error) {
    case ENOENT: return FsStatus::NotFound;
    case EEXIST: return FsStatus::AlreadyExists;
    case EACCES:
    case EPERM:
    case EROFS: return FsStatus::NoPermission;
    case ENOSPC:
    case EDQUOT: return FsStatus::DiskFull;
    case ENAMETOOLONG: return FsStatus::NameTooLong;
    // What the kernel answers for a share whose server is gone or does not
    // answer.
    case ENOTCONN:
    case ECONNABORTED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ETIMEDOUT: return FsStatus::Unreachable;
    default: return FsStatus::Failed;
  }
}

}  // namespace quillmoor
