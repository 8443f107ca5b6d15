#include "platform/directory_names.h"

std::pair<FsStatus, DirectoryNames::Entry> DirectoryNames::Find(const ListingKey& key) const {
  Entry only;
  int matches = 0;
  for (auto it = entries_.lower_bound({key.first, Text()});
       it != entries_.end() && it->first.first == key.first; ++it) {
    if (it->first.second == key.second) {
      return {FsStatus::Ok, Entry{&it->first.second, it->second}};
    }
    only = Entry{&it->first.second, it->second};
    ++matches;
  }
  if (matches == 0) {
    return {FsStatus::NotFound, Entry{}};
  }
  return {matches == 1 ? FsStatus::Ok : FsStatus::Ambiguous, matches == 1 ? only : Entry{}};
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
  for (auto it = entries_.lower_bound({lower_prefix, Text()});
       it != entries_.end() && it->first.first.starts_with(lower_prefix); ++it) {
    visit(it->first.second, it->second);
  }
}
