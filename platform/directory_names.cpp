#include "platform/directory_names.h"

#include "core/listed_entries.h"

namespace quillmoor {

Result<DirectoryNames::Entry> DirectoryNames::Find(const ListingKey& key) const {
  const auto [status, found] = FindListed(entries_, key);
  if (status != FsStatus::Ok) {
    return Failure{status};
  }
  return Entry{&found->first.second, found->second};
}

bool DirectoryNames::HasIgnoringCase(const ListingKey& key) const {
  const auto it = entries_.lower_bound({key.first, Text()});
  return it != entries_.end() && it->first.first == key.first;
}

void DirectoryNames::Add(ListingKey key, EntryKind kind) { entries_[std::move(key)] = kind; }

void DirectoryNames::Remove(const ListingKey& key) { entries_.erase(key); }

void DirectoryNames::VisitWithPrefix(
    const Text& lower_prefix,
    const std::function<void(const Text& name, EntryKind kind)>& visit) const {
  VisitListedWithPrefix(entries_, lower_prefix, visit);
}

}  // namespace quillmoor
