#include "platform/parents_owner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor {

Result<> GiveParentsOwner(SystemCalls& calls, int parent_fd, const std::string& name,
                          const DirectoryCache::Owner& parent) {
  // Only root may give a directory away. The program never changes its
  // user, so it asks once, not for every directory a run makes.
  static const uid_t self = ::geteuid();
  if (self != 0 || parent.user == self) return Done{};
  // Opened without following a link, and checked to be still the process's
  // own, so that a name swapped meanwhile gives nothing away.
  const Result<FileDescriptor> made =
      calls.OpenAt(parent_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
  if (!made.Ok()) return made.Fault();
  const Result<struct stat> info = calls.Fstat(made->Get());
  if (!info.Ok()) return info.Fault();
  if (info->st_uid != self) return Done{};
  const Result<> owned = calls.Fchown(made->Get(), parent.user, parent.group);
  if (!owned.Ok()) return owned;
  return calls.Fchmod(made->Get(), parent.mode & (S_IRWXU | S_IRWXG | S_IRWXO | S_ISGID));
}

}  // namespace quillmoor
