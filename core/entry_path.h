#pragma once

#include <optional>

#include "core/dos_path.h"
#include "core/text.h"

namespace quillmoor {

/// Whether a name can stand for one entry of a lettered drive: a name that
/// can exist there, and not "." or "..", which step instead of naming.
///   "beach01.jpg" => true   ".." => false   "a*b.jpg" => false
[[nodiscard]] bool IsEntryName(const Text& name);

/// Whether a listing shows an entry of that name: one that can exist on a
/// lettered drive and is not hidden.
///   "beach01.jpg" => true   ".hidden" => false   "a|b" => false
[[nodiscard]] bool IsListedName(const Text& name);

/// The same for a name as the host gives it, before it is decoded.
[[nodiscard]] bool IsListedHostName(std::string_view host_name);

/// A path taken apart into the directory that holds its last name, as
/// written, and that last name.
///   "C:\pics\a.jpg" => "C:\pics", "a.jpg"   "d:*.*" => "d:", "*.*"
///   "a.jpg" => (the current directory), "a.jpg"
struct EntryPath {
  DosPath directory;
  Text name;
};

/// Splits off the last name, which may be a wildcard: a listing's pattern.
/// Fails for a text that is no path, for a path that ends at a root or a
/// lone drive, and for a last name "." or "..".
///   "C:\pics\*.jpg" => "C:\pics", "*.jpg"   "C:\pics\.." => fails   "C:\" => fails
[[nodiscard]] std::optional<EntryPath> SplitLastName(const Text& path);

/// Splits off the last name, which must be an entry name: the file a move
/// takes or makes, the directory to be made.
///   "C:\pics\a.jpg" => "C:\pics", "a.jpg"   "C:\pics\a*b.jpg" => fails
[[nodiscard]] std::optional<EntryPath> SplitEntryPath(const Text& path);

}  // namespace quillmoor
