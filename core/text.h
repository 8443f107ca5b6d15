#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace quillmoor {

/// A text of the program: a sequence of Unicode code points. File names come
/// from the host as bytes; a byte that is not valid UTF-8 is kept as one
/// character U+DC00 + byte, from U+DC80 to U+DCFF (a lone surrogate, never a
/// real character), so the name goes back to the host byte for byte. Such a
/// character has a code above 122 and no letter case.
using Text = std::u32string;

/// Whether two texts are the same, compared as blocks of memory: quicker than
/// character by character where a run compares a path for every file.
[[nodiscard]] inline bool SameText(std::u32string_view a, std::u32string_view b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char32_t)) == 0;
}

}  // namespace quillmoor
