#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/file_services.h"
#include "core/listed_entries.h"
#include "core/text.h"
#include "core/wildcard.h"
#include "tests/support/file_stamp.h"

namespace quillmoor {

class MemoryDirectory;

/// One entry of an in-memory directory: a file, or a sub-directory when
/// `directory` is set.
struct MemoryEntry {
  std::string content;
  FileStamp stamp;
  std::unique_ptr<MemoryDirectory> directory;
};

/// The entries of one in-memory directory, kept in the listing order (by the
/// name mapped to lower case, ties by the exact name), so that a listing is
/// a walk over a range and a name is found without a scan.
class MemoryDirectory {
 public:
  /// Ok with the entry and its name as stored, NotFound, or Ambiguous when
  /// several names equal `name` ignoring case and none exactly.
  struct Found {
    FsStatus status = FsStatus::NotFound;
    const Text* name = nullptr;
    MemoryEntry* entry = nullptr;
  };

  /// Looks `name` up exactly first, then ignoring letter case.
  [[nodiscard]] Found Find(const Text& name);

  [[nodiscard]] MemoryEntry* FindExact(const Text& name);
  [[nodiscard]] const MemoryEntry* FindExact(const Text& name) const;

  /// Adds an entry under a name that the caller made sure is free.
  MemoryEntry& Add(const Text& name, MemoryEntry entry);

  [[nodiscard]] bool Empty() const { return entries_.empty(); }

  /// Removes the entry stored under exactly `name` and gives it back.
  [[nodiscard]] MemoryEntry Take(const Text& name);

  /// Calls visit(name, entry) for every entry whose lower-cased name begins
  /// with `lower_prefix`, in the listing order; the cost follows the number
  /// of such entries, not the size of the directory.
  template <class Visit>
  void VisitWithPrefix(const Text& lower_prefix, Visit&& visit) const {
    VisitListedWithPrefix(entries_, lower_prefix, std::forward<Visit>(visit));
  }

 private:
  std::map<ListingKey, MemoryEntry> entries_;
};

}  // namespace quillmoor
