/*
 * Judges names for use as entries or in listings, and takes paths apart at their last name.
 * SplitEntryPath builds on SplitLastName, which lets a wildcard through.
 */
#include "core/entry_path.h"

#include <utility>

namespace quillmoor {

bool IsEntryName(const Text& name) { return IsLetteredDriveName(name) && !IsDotName(name); }

bool IsListedName(const Text& name) { return IsLetteredDriveName(name) && !IsHiddenName(name); }

bool IsListedHostName(std::string_view host_name) {
  return IsLetteredDriveName(host_name) && !host_name.starts_with('.');
}

std::optional<EntryPath> SplitLastName(const Text& path) {
  std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed || parsed->components.empty() || IsDotName(parsed->components.back())) {
    return std::nullopt;
  }
  EntryPath split;
  // The name is taken before pop_back destroys its slot; what stays in `parsed`, drive and root
  // flag included, is the directory.
  split.name = std::move(parsed->components.back());
  parsed->components.pop_back();
  split.directory = std::move(*parsed);
  return split;
}

std::optional<EntryPath> SplitEntryPath(const Text& path) {
  std::optional<EntryPath> split = SplitLastName(path);
  if (!split || !IsLetteredDriveName(split->name)) {
    return std::nullopt;
  }
  return split;
}

}  // namespace quillmoor
