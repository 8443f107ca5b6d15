#include "platform/user_account.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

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
    nearest.resize(std::max<std::size_t>(slash, 1));
  }
}

std::vector<std::string> UserPlaces(const std::optional<std::string>& usual,
                                    const std::string& below_home) {
  std::vector<std::string> places;
  if (usual && usual->starts_with('/')) places.push_back(*usual);
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') places.push_back(home + below_home);
  if (const std::optional<UserAccount> account = AccountOfThisUser();
      account && account->home.starts_with('/')) {
    places.push_back(account->home + below_home);
  }
  return places;
}

std::optional<std::string> FirstOwnPlace(const std::vector<std::string>& places) {
  const auto own = std::find_if(places.begin(), places.end(), MayMakeAt);
  if (own == places.end()) return std::nullopt;
  return *own;
}

}  // namespace quillmoor
