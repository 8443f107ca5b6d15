#include "tests/support/memory_directory.h"

MemoryDirectory::Found MemoryDirectory::Find(const Text& name) {
  ListingKey key = ListingKeyOf(name);
  if (const auto exact = entries_.find(key); exact != entries_.end()) {
    return {FsStatus::Ok, &exact->first.second, &exact->second};
  }
  key.second.clear();
  const auto first = entries_.lower_bound(key);
  if (first == entries_.end() || first->first.first != key.first) return {};
  if (const auto second = std::next(first);
      second != entries_.end() && second->first.first == key.first) {
    return {FsStatus::Ambiguous, nullptr, nullptr};
  }
  return {FsStatus::Ok, &first->first.second, &first->second};
}

MemoryEntry* MemoryDirectory::FindExact(const Text& name) {
  const auto found = entries_.find(ListingKeyOf(name));
  return found == entries_.end() ? nullptr : &found->second;
}

const MemoryEntry* MemoryDirectory::FindExact(const Text& name) const {
  const auto found = entries_.find(ListingKeyOf(name));
  return found == entries_.end() ? nullptr : &found->second;
}

MemoryEntry& MemoryDirectory::Add(const Text& name, MemoryEntry entry) {
  return entries_.insert_or_assign(ListingKeyOf(name), std::move(entry)).first->second;
}

MemoryEntry MemoryDirectory::Take(const Text& name) {
  auto node = entries_.extract(ListingKeyOf(name));
  return std::move(node.mapped());
}
