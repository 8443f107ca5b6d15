#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/file_services.h"
#include "core/text.h"
#include "core/wildcard.h"
#include "platform/result.h"

namespace quillmoor {

/// What an entry of a directory is. Symbolic links, devices, pipes and
/// sockets are all Other: never listed, never entered, never moved, but still
/// in the way of a new entry of the same name.
enum class EntryKind : std::uint8_t { File, Directory, Other };

/// The names of one directory, keyed by ListingKeyOf, so the names that
/// begin with a given text ignoring case sit side by side. A move works out
/// its keys once for the several looks it takes.
class DirectoryNames {
 public:
  struct Entry {
    const Text* name = nullptr;  // as it stands on disk; valid until the next change
    EntryKind kind = EntryKind::Other;
  };

  /// The entry called exactly `key.second`; failing that, the one entry whose
  /// name equals it ignoring case. NotFound when there is none, Ambiguous
  /// when several match ignoring case and none exactly.
  [[nodiscard]] Result<Entry> Find(const ListingKey& key) const;

  /// Whether an entry of that name exists in any letter case.
  [[nodiscard]] bool HasIgnoringCase(const ListingKey& key) const;

  void Add(ListingKey key, EntryKind kind);
  void Remove(const ListingKey& key);
  void Clear() { entries_.clear(); }

  /// Visits, in the listing order, every entry whose lower-cased name begins
  /// with `lower_prefix`.
  void VisitWithPrefix(const Text& lower_prefix,
                       const std::function<void(const Text& name, EntryKind kind)>& visit) const;

 private:
  std::map<ListingKey, EntryKind> entries_;
};

}  // namespace quillmoor
