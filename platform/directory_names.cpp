#include "platform/directory_names.h"

#include "core/letter_case.h"

std::pair<FsStatus, DirectoryNames::Entry> DirectoryNames::Find(const Text& name) const {
  const Text lower = LowerCased(name);
  Entry only;
  int matches = 0;
  for (auto it = entries_.lower_bound({lower, Text()});
       it != entries_.end() && it->first.first == lower; ++it) {
    if (it->first.second == name) {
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

bool DirectoryNames::HasIgnoringCase(const Text& name) const {
  const Text lower = LowerCased(name);
  const auto it = entries_.lower_bound({lower, Text()});
  return it != entries_.end() && it->first.first == lower;
}

void DirectoryNames::Add(const Text& name, EntryKind kind) {
  entries_[{LowerCased(name), name}] = kind;
}

void DirectoryNames::Remove(const Text& name) { entries_.erase({LowerCased(name), name}); }

void DirectoryNames::VisitWithPrefix(
    const Text& lower_prefix,
    const std::function<void(const Text& name, EntryKind kind)>& visit) const {
  for (auto it = entries_.lower_bound({lower_prefix, Text()});
       it != entries_.end() && it->first.first.starts_with(lower_prefix); ++it) {
    visit(it->first.second, it->second);
  }
}
