#pragma once

// Path helpers shared by the in-memory services' requests and their seeding.

#include "core/dos_path.h"
#include "core/letter_case.h"
#include "core/text.h"

namespace quillmoor {

namespace memory_paths {

inline AbsolutePath ParentOf(AbsolutePath path) {
  if (!path.components.empty()) path.components.pop_back();
  return path;
}

inline AbsolutePath ChildOf(AbsolutePath path, const Text& name) {
  path.components.push_back(name);
  return path;
}

inline AbsolutePath LowerCasedPath(AbsolutePath path) {
  for (Text& component : path.components) component = LowerCased(component);
  return path;
}

}  // namespace memory_paths

}  // namespace quillmoor
