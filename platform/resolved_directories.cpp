#include "platform/resolved_directories.h"

#include <algorithm>
#include <string_view>

#include "core/dos_path.h"
#include "core/entry_path.h"

namespace quillmoor {

namespace {

constexpr std::size_t kResolvedKept = 4;

// The length of the directory of an absolute entry path: "X:\" and more,
// with a name after the last separator. A trailing separator is no part of
// the name, and is left to the full parse. Nothing for any other path.
std::optional<std::size_t> AbsoluteDirectoryLength(const Text& path) {
  // Back from the end over the last name, which is short beside the path.
  std::size_t cut = path.size();
  while (cut > 0 && !IsSeparator(path[cut - 1])) --cut;
  if (cut >= 3 && cut < path.size() && DriveLetterOf(path) != 0 && path[1] == U':' &&
      IsSeparator(path[2])) {
    return cut - 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FsStatus> ResolvedDirectories::FindInto(const Text& path, LastName last,
                                                      NamedPath& named) const {
  const std::u32string_view whole(path);
  for (const Resolved& known : kept_) {
    // The directory as written, a separator, and a last name without one.
    const std::size_t cut = known.written.size();
    if (whole.size() <= cut + 1 || !IsSeparator(whole[cut]) ||
        !SameText({whole.data(), cut}, known.written)) {
      continue;
    }
    const std::u32string_view name(whole.data() + cut + 1, whole.size() - cut - 1);
    named.name.assign(name);
    // A pattern may hold wildcards, but no ":" past the drive, and may not
    // step as "." and ".." do.
    const bool fits = last == LastName::Entry
                          ? IsEntryName(named.name)
                          : named.name.find(U':') == Text::npos && !IsDotName(named.name);
    // An entry's name holds no separator; one that does leads to a
    // directory below this one.
    if ((!fits || last == LastName::Pattern) &&
        std::ranges::any_of(name, [](char32_t c) { return IsSeparator(c); })) {
      continue;
    }
    if (!fits) {
      return FsStatus::BadName;
    }
    if (named.taken_from != known.serial) {
      named.directory = known.absolute;
      named.taken_from = known.serial;
    }
    return FsStatus::Ok;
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
