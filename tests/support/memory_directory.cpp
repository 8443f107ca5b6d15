/*
 * Stores and finds the entries of one directory in a map keyed by ListingKeyOf(name). Pointers
 * given out lead into that map and hold while the entry stays in it.
 */
#include "tests/support/memory_directory.h"

namespace quillmoor {

MemoryDirectory::Found MemoryDirectory::Find(const Text& name) {
  const auto [status, found] = FindListed(entries_, ListingKeyOf(name));
  if (status != FsStatus::Ok) return {status, nullptr, nullptr};
  return {FsStatus::Ok, &found->first.second, &found->second};
}

MemoryEntry* MemoryDirectory::FindExact(const Text& name) {
  const auto found = entries_.find(ListingKeyOf(name));
  return found == entries_.end() ? nullptr : &found->second;
}

const MemoryEntry* MemoryDirectory::FindExact(const Text& name) const {
  const auto found = entries_.find(ListingKeyOf(name));
  return found == entries_.end() ? nullptr : &found->second;
}

// An entry already stored under the same exact name would be replaced, with its content.
MemoryEntry& MemoryDirectory::Add(const Text& name, MemoryEntry entry) {
  return entries_.insert_or_assign(ListingKeyOf(name), std::move(entry)).first->second;
}

MemoryEntry MemoryDirectory::Take(const Text& name) {
  // The name must be present, since an empty node has no value to move out.
  auto node = entries_.extract(ListingKeyOf(name));
  return std::move(node.mapped());
}

}  // namespace quillmoor
