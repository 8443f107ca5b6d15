#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "core/file_services.h"
#include "core/text.h"

/// What an entry of a directory is. Symbolic links, devices, pipes and
/// sockets are all Other: never listed, never entered, never moved, but still
/// in the way of a new entry of the same name.
enum class EntryKind : std::uint8_t { File, Directory, Other };

/// The names of one directory, in the listing order (by the name mapped to
/// lower case, ties by the exact name), so the names that begin with a given
/// text ignoring case sit side by side.
class DirectoryNames {
 public:
  struct Entry {
    const Text* name = nullptr;  // as it stands on disk; valid until the next change
    EntryKind kind = EntryKind::Other;
  };

  /// The entry called exactly `name`; failing that, the one entry whose name
  /// equals it ignoring case. NotFound when there is none, Ambiguous when
  /// several match ignoring case and none exactly.
  [[nodiscard]] std::pair<FsStatus, Entry> Find(const Text& name) const;

  /// Whether an entry of that name exists in any letter case.
  [[nodiscard]] bool HasIgnoringCase(const Text& name) const;

  void Add(const Text& name, EntryKind kind);
  void Remove(const Text& name);
  void Clear() { entries_.clear(); }

  /// Visits, in the listing order, every entry whose lower-cased name begins
  /// with `lower_prefix`.
  void VisitWithPrefix(const Text& lower_prefix,
                       const std::function<void(const Text& name, EntryKind kind)>& visit) const;

  [[nodiscard]] size_t Size() const { return entries_.size(); }

 private:
  // Keyed by the lower-cased name, then the exact name: the listing order.
  std::map<std::pair<Text, Text>, EntryKind> entries_;
};
