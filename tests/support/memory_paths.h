#pragma once

// Path helpers shared by the in-memory services' requests and their seeding.

#include "core/dos_path.h"
#include "core/letter_case.h"
#include "core/text.h"

namespace memory_paths {

// The upper-case drive letter that begins a text, 0 when none does.
inline char32_t DriveLetterOf(const Text& text) {
  if (text.empty()) return 0;
  const char32_t c = text.front();
  if (c >= U'a' && c <= U'z') return c - (U'a' - U'A');
  return c >= U'A' && c <= U'Z' ? c : 0;
}

inline AbsolutePath ParentOf(AbsolutePath path) {
  if (!path.components.empty()) path.components.pop_back();
  return path;
}

inline AbsolutePath LowerCasedPath(AbsolutePath path) {
  for (Text& component : path.components) component = LowerCased(component);
  return path;
}

}  // namespace memory_paths
