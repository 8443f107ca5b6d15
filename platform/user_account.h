#pragma once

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

}  // namespace quillmoor
