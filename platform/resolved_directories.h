#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/dos_path.h"
#include "core/result.h"
#include "core/text.h"

namespace quillmoor {

/// A path split into its directory, made absolute, and its last name.
struct NamedPath {
  AbsolutePath directory;
  Text name;
  // Which kept directory `directory` was last taken from (0: none), so that
  // the next path of the same directory need not copy it again.
  std::uint64_t taken_from = 0;
};

/// The directories of absolute entry paths as written ("Q:\PICS") and as
/// resolved, the few added last. A run moves thousands of files out of one
/// directory into another, and so parses each only once. An absolute path
/// means the same whatever the current drive and directory.
class ResolvedDirectories {
 public:
  /// What the last name of a path is: the name of an entry, or a listing's
  /// pattern, which may hold wildcards.
  enum class LastName : std::uint8_t { Entry, Pattern };

  /// Splits the absolute path `path` into `named`, whose storage is reused,
  /// when its directory was kept as written: Ok, or BadName for a last name
  /// that cannot be one of its kind, as the full parse would find. Nothing
  /// for a path that is to be parsed in full.
  [[nodiscard]] std::optional<FsStatus> FindInto(const Text& path, LastName last,
                                                 NamedPath& named) const;

  /// Keeps `directory` as the resolved directory of `path` when that is
  /// absolute.
  void Keep(const Text& path, const AbsolutePath& directory);

 private:
  struct Resolved {
    Text written;
    AbsolutePath absolute;
    std::uint64_t serial = 0;  // never the same for two
  };
  // The most recently added first.
  std::vector<Resolved> kept_;
  std::uint64_t kept_count_ = 0;
};

}  // namespace quillmoor
