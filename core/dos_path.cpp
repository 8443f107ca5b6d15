/*
 * Splits, resolves, formats and joins DOS paths, and checks names. ParseDosPath only takes the
 * text apart; ResolveDosPath makes the parts absolute with the current drive and directory, and
 * FormatDosPath writes the result out. Both name checks use one table built from IsForbiddenInName
 * at compile time.
 */
#include "core/dos_path.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "core/host_text.h"

namespace quillmoor {

namespace {

// Every name of a listing passes here: a table, not a search per character.
bool IsForbiddenInNameByTable(char32_t c) {
  static constexpr std::array<bool, 128> kForbidden = [] {
    std::array<bool, 128> forbidden{};
    for (char32_t code = 0; code < forbidden.size(); ++code) {
      forbidden[code] = IsForbiddenInName(code);
    }
    return forbidden;
  }();
  // Characters from 128 up are not in the table and count as allowed; the size test must come
  // first to keep the index in range.
  return c < kForbidden.size() && kForbidden[c];
}

}  // namespace

// Gives the letter in upper case, or 0 when the text does not begin with one.
char32_t DriveLetterOf(std::u32string_view text) {
  if (text.empty()) return 0;
  const char32_t c = text.front();
  if (c >= U'a' && c <= U'z') return c - (U'a' - U'A');
  return c >= U'A' && c <= U'Z' ? c : 0;
}

// `letter` must be upper case, as a fixed offset makes it lower: 'C' with volume "PICS" gives "c:
// [PICS]".
Text FormatDriveText(char32_t letter, const Text& volume) {
  return Text{letter + (U'a' - U'A'), U':', U' ', U'['} + volume + U']';
}

// "C:\PICS" gives drive C, rooted; "C:PICS" gives drive C, not rooted. A colon anywhere else, as
// in "AB:\X", gives nullopt.
std::optional<DosPath> ParseDosPath(const Text& path) {
  if (path.empty()) return std::nullopt;
  DosPath parsed;
  std::u32string_view rest = path;
  const char32_t letter = DriveLetterOf(rest);
  if (letter != 0 && rest.size() >= 2 && rest[1] == U':') {
    parsed.drive = letter;
    rest.remove_prefix(2);
  }
  if (rest.find(U':') != std::u32string_view::npos) return std::nullopt;
  parsed.rooted = !rest.empty() && IsSeparator(rest.front());
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    // Empty parts are dropped, so doubled or trailing separators add no component.
    if (end > start) parsed.components.emplace_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return parsed;
}

AbsolutePath ResolveDosPath(
    const DosPath& path, char32_t current_drive,
    const std::function<AbsolutePath(char32_t drive)>& current_directory_of) {
  const char32_t drive = path.drive != 0 ? path.drive : current_drive;
  // The current directory is asked for only when the path is not rooted. From C:\PICS\A, "..\B"
  // resolves to C:\PICS\B.
  AbsolutePath resolved = path.rooted ? AbsolutePath{drive, {}} : current_directory_of(drive);
  resolved.drive = drive;
  for (const Text& component : path.components) {
    if (component == U".") continue;
    if (component == U"..") {
      // At the root ".." has nothing to remove and is ignored.
      if (!resolved.components.empty()) resolved.components.pop_back();
      continue;
    }
    resolved.components.push_back(component);
  }
  return resolved;
}

Text FormatDosPath(const AbsolutePath& path) {
  Text shown{path.drive, U':'};
  // Only the root ends in a backslash.
  if (path.components.empty()) return shown + U'\\';
  for (const Text& component : path.components) shown += U'\\' + component;
  return shown;
}

void PrintTo(const AbsolutePath& path, std::ostream* out) {
  *out << ToHostBytes(FormatDosPath(path));
}

Text JoinDosPath(const Text& directory, const Text& name) {
  Text path;
  JoinDosPathInto(directory, name, path);
  return path;
}

// `path` is overwritten first, so it must not be the same string as `name`. An empty directory
// gives the bare name, with no separator.
void JoinDosPathInto(const Text& directory, const Text& name, Text& path) {
  path.assign(directory);
  if (!directory.empty() && !IsSeparator(directory.back())) path += U'\\';
  path += name;
}

bool IsLetteredDriveName(const Text& name) {
  if (name.empty()) return false;
  return std::none_of(name.begin(), name.end(), IsForbiddenInNameByTable);
}

bool IsLetteredDriveName(std::string_view host_name) {
  // Every forbidden character is plain ASCII, which a host byte below 0x80
  // always stands for, and no byte of another character is.
  if (host_name.empty()) return false;
  return std::none_of(host_name.begin(), host_name.end(), [](char byte) {
    return IsForbiddenInNameByTable(static_cast<unsigned char>(byte));
  });
}

// "." and ".." count as hidden too.
bool IsHiddenName(const Text& name) { return name.starts_with(U'.'); }

bool IsDotName(const Text& name) { return name == U"." || name == U".."; }

}  // namespace quillmoor
