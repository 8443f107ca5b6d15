#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace quillmoor {

/// The user the process runs as, as the password database knows them.
struct UserAccount {
  std::string name;
  std::string home;  // as the database gives it, which may be empty
};

/// The entry of the process's effective user; nullopt when there is none.
/// Safe to call from any thread: it keeps no shared buffer.
[[nodiscard]] std::optional<UserAccount> AccountOfThisUser();

/// Whether `user` may make things in a folder of `owner`: one of their own,
/// or the system's. Root run over another user's home would otherwise leave
/// there files and folders the user cannot change.
[[nodiscard]] inline bool MayMakeInFolderOf(uid_t owner, uid_t user) {
  return owner == user || owner == 0;
}

/// Whether the effective user may make `path` and the folders missing on its
/// way: the nearest of them that exists is one they may make things in.
[[nodiscard]] bool MayMakeAt(const std::string& path);

/// Where a folder or file of the user's is to be: `usual` when the
/// environment names it, then `below_home` under $HOME, then under the home
/// the password database gives; only absolute paths count. The first of
/// them that the effective user may make (MayMakeAt), else the first of
/// them with `own` false; nullopt when there is none. The database is asked
/// only when neither of the others will do.
struct UserPlace {
  std::string path;
  bool own = false;
};
[[nodiscard]] std::optional<UserPlace> ChosenUserPlace(const std::optional<std::string>& usual,
                                                       const std::string& below_home);

}  // namespace quillmoor
