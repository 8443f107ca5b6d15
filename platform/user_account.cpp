#include "platform/user_account.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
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
    return UserAccount{found->pw_name, found->pw_dir};
  }
  return std::nullopt;
}

}  // namespace quillmoor
