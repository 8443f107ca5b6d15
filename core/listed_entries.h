#pragma once

#include <utility>

#include "core/file_services.h"
#include "core/text.h"
#include "core/wildcard.h"

namespace quillmoor {

// Lookups in the entries of one directory kept in a map by ListingKey, as the
// in-memory double keeps them (the disk layer keeps the same order, packed):
// the names that equal each other ignoring case sit side by side, so a lookup
// ignoring case is a range query and never a scan.

/// The entry called exactly `key.second`; failing that, the one entry whose
/// name equals it ignoring case. NotFound when none does and Ambiguous when
/// several do and none exactly, both with entries.end(): a name is never
/// guessed.
///   {"Beach", "BEACH"}: "Beach" => Ok "Beach"   "beach" => Ambiguous
///   {"Beach"}: "BEACH" => Ok "Beach"   "Beach2" => NotFound
template <class Entries>
[[nodiscard]] auto FindListed(Entries& entries, const ListingKey& key)
    -> std::pair<FsStatus, decltype(entries.begin())> {
  if (const auto exact = entries.find(key); exact != entries.end()) return {FsStatus::Ok, exact};
  const auto first = entries.lower_bound(ListingKey{key.first, Text()});
  if (first == entries.end() || first->first.first != key.first) {
    return {FsStatus::NotFound, entries.end()};
  }
  if (const auto second = std::next(first);
      second != entries.end() && second->first.first == key.first) {
    return {FsStatus::Ambiguous, entries.end()};
  }
  return {FsStatus::Ok, first};
}

/// Calls visit(name, value) for every entry whose lower-cased name begins
/// with `lower_prefix`, in the listing order; the cost follows the number of
/// such entries, not the size of the directory.
template <class Entries, class Visit>
void VisitListedWithPrefix(const Entries& entries, const Text& lower_prefix, Visit&& visit) {
  for (auto it = entries.lower_bound(ListingKey{lower_prefix, Text()});
       it != entries.end() && it->first.first.starts_with(lower_prefix); ++it) {
    visit(it->first.second, it->second);
  }
}

}  // namespace quillmoor
