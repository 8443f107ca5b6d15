#include "platform/resolved_directories.h"

#include <string_view>

#include "core/entry_path.h"

namespace quillmoor {

namespace {

constexpr std::size_t kResolvedKept = 4;

// The length of the directory of an absolute entry path: "X:\" and more,
// with a name after the last separator. A trailing separator is no part of
// the name, and is left to the full parse. Nothing for any other path.
std::optional<std::size_t> AbsoluteDirectoryLength(const Text& path) {
  const auto separator = [](char32_t c) { return c == U'\\' || c == U'/'; };
  // Back from the end over the last name, which is short beside the path.
  std::size_t cut = path.size();
  while (cut > 0 && !separator(path[cut - 1])) --cut;
  if (cut >= 3 && cut < path.size() && DriveLetterOf(path) != 0 && path[1] == U':' &&
      separator(path[2])) {
    return cut - 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FsStatus> ResolvedDirectories::FindInto(const Text& path, LastName last,
                                                      NamedPath& named) const {
  const std::optional<std::size_t> cut = AbsoluteDirectoryLength(path);
  if (!cut) {
    return std::nullopt;
  }
  const std::u32string_view written(path.data(), *cut);
  for (const Resolved& known : kept_) {
    if (SameText(known.written, written)) {
      named.name.assign(path, *cut + 1);
      // A pattern may hold wildcards, but no ":" past the drive, and may not
      // step as "." and ".." do.
      const bool fits = last == LastName::Entry
                            ? IsEntryName(named.name)
                            : named.name.find(U':') == Text::npos && !IsDotName(named.name);
      if (!fits) {
        return FsStatus::BadName;
      }
      if (named.taken_from != known.serial) {
        named.directory = known.absolute;
        named.taken_from = known.serial;
      }
      return FsStatus::Ok;
    }
  }
  return std::nullopt;
}

void ResolvedDirectories::Keep(const Text& path, const AbsolutePath& directory) {
  const std::optional<std::size_t> cut = AbsoluteDirectoryLength(path);
  if (!cut) {
    return;
  }
  if (kept_.size() == kResolvedKept) kept_.pop_back();
  kept_.insert(kept_.begin(), Resolved{path.substr(0, *cut), directory, ++kept_count_});
}

}  // namespace quillmoor
