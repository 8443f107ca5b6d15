/*
 * Picks the path under which the user's own files are to live. ChosenUserPlace tries absolute
 * candidates in turn; MayMakeAt climbs from a candidate to its nearest existing ancestor and
 * judges it by that folder's owner. The ownership check and the database lookup both go by the
 * effective user.
 */
#include "platform/user_account.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace quillmoor {

std::optional<UserAccount> AccountOfThisUser() {
  // A long entry does not fit the first buffer: ERANGE asks for a larger one.
  for (std::size_t size = 16384; size <= (std::size_t{1} << 20); size *= 2) {
    std::vector<char> buffer(size);
    passwd entry{};
    passwd* found = nullptr;
    const int error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE) continue;
    if (error != 0 || found == nullptr) return std::nullopt;
    // Copied into strings here, since the fields point into `buffer`, which dies with this pass of
    // the loop.
    return UserAccount{found->pw_name, found->pw_dir};
  }
  return std::nullopt;
}

bool MayMakeAt(const std::string& path) {
  std::string nearest = path;
  for (;;) {
    struct stat info {};
    if (::stat(nearest.c_str(), &info) == 0) return MayMakeInFolderOf(info.st_uid, ::geteuid());
    const std::size_t slash = nearest.rfind('/');
    if (errno != ENOENT || slash == std::string::npos) return false;
    // Cuts "/a/b" to "/a", then to "/": the floor of 1 keeps the root from becoming an empty path.
    nearest.resize(std::max<std::size_t>(slash, 1));
  }
}

std::optional<UserPlace> ChosenUserPlace(const std::optional<std::string>& usual,
                                         const std::string& below_home) {
  std::optional<UserPlace> first;
  // Whether `path` is the one: the first the user may make.
  const auto chosen = [&first](const std::string& path) {
    if (!path.starts_with('/')) return false;
    const bool own = MayMakeAt(path);
    // A refused path is kept only while `first` is empty; a later permitted one replaces it.
    if (own || !first) first = UserPlace{path, own};
    return own;
  };
  if (usual && chosen(*usual)) return first;
  const char* home = std::getenv("HOME");
  if (home != nullptr && chosen(home + below_home)) return first;
  if (const std::optional<UserAccount> account = AccountOfThisUser()) {
    (void)chosen(account->home + below_home);
  }
  return first;
}

}  // namespace quillmoor
