#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace quillmoor {

/// Whether a character parts the names of a path: a backslash, or a slash,
/// which a path may use as well.
[[nodiscard]] inline bool IsSeparator(char32_t c) { return c == U'\\' || c == U'/'; }

/// The upper-case letter A to Z that a text begins with, whatever follows it:
/// the drive that a drive text, a path or a bare letter names. 0 when the text
/// begins with no such letter.
///   "c: [root]" => 'C'   "D:\PICS" => 'D'   "d" => 'D'   "\PICS" => 0   "" => 0
[[nodiscard]] char32_t DriveLetterOf(std::u32string_view text);

/// The text a drive is shown by: its letter (A to Z) in lower case, a colon,
/// a blank and the volume name in brackets. DriveLetterOf reads the letter
/// back.
///   ('C', "root") => "c: [root]"   ('D', "USBSTICK") => "d: [USBSTICK]"
[[nodiscard]] Text FormatDriveText(char32_t letter, const Text& volume);

/// A drive-lettered path as written, split into its parts; never touches a
/// disk.
///   "C:\pics\a" => drive 'C', rooted, {"pics", "a"}
///   "d:"        => drive 'D', not rooted, {}
///   "x:a/b"     => drive 'X', not rooted, {"a", "b"}
///   "\pics"     => no drive (0), rooted, {"pics"}
///   "a\\b\"     => no drive, not rooted, {"a", "b"}   (repeated separators tolerated)
/// "." and ".." stay as components; ResolveDosPath deals with them.
struct DosPath {
  char32_t drive = 0;   // upper-case letter, 0 when the path names none
  bool rooted = false;  // begins at the drive's root
  std::vector<Text> components;
};

/// Fails for the empty text and for a colon anywhere but after a leading
/// drive letter.
[[nodiscard]] std::optional<DosPath> ParseDosPath(const Text& path);

/// A path from a drive's root: the drive letter and the names below it.
struct AbsolutePath {
  char32_t drive = 0;
  std::vector<Text> components;
  friend bool operator==(const AbsolutePath&, const AbsolutePath&) = default;
};

/// Makes a parsed path absolute: a missing drive is `current_drive`, a path
/// that is not rooted continues `current_directory_of(drive)`. "." is
/// dropped and ".." removes the name before it, never going above the root.
[[nodiscard]] AbsolutePath ResolveDosPath(
    const DosPath& path, char32_t current_drive,
    const std::function<AbsolutePath(char32_t drive)>& current_directory_of);

/// The display form: "C:\" for a root, "C:\pics\a" below it.
[[nodiscard]] Text FormatDosPath(const AbsolutePath& path);

/// Prints the display form, for a test that fails.
void PrintTo(const AbsolutePath& path, std::ostream* out);

/// Joins a directory path and a name with one "\", not doubling a separator
/// that the directory already ends with.
///   ("C:\PICS", "a.jpg") => "C:\PICS\a.jpg"   ("C:\", "a.jpg") => "C:\a.jpg"
[[nodiscard]] Text JoinDosPath(const Text& directory, const Text& name);

/// JoinDosPath into `path`, whose storage is reused.
void JoinDosPathInto(const Text& directory, const Text& name, Text& path);

/// Whether a name can stand for an entry of a lettered drive: not empty, and
/// none of \ / : * ? " < > | nor a control character (codes 0 to 31). Other
/// names are never listed, so none can steer a path or widen a wildcard.
///   "beach01.jpg" => true   "a*b.jpg" => false   "a\tb" => false
[[nodiscard]] bool IsLetteredDriveName(const Text& name);

/// Whether a character may not stand in such a name.
[[nodiscard]] constexpr bool IsForbiddenInName(char32_t c) {
  return c < 32 || std::u32string_view(U"\\/:*?\"<>|").find(c) != std::u32string_view::npos;
}

/// The same for a name as the host gives it, before it is decoded
/// (FromHostBytes): the answer is the decoded name's.
[[nodiscard]] bool IsLetteredDriveName(std::string_view host_name);

/// A name that begins with "." is hidden: never listed, though it still
/// stands in the way of a new entry of the same name.
///   ".hidden" => true   "." => true   "a.jpg" => false   "" => false
[[nodiscard]] bool IsHiddenName(const Text& name);

/// "." and "..": names that step within a path instead of naming an entry.
///   "." => true   ".." => true   "..." => false   ".a" => false
[[nodiscard]] bool IsDotName(const Text& name);

}  // namespace quillmoor
