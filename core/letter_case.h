#pragma once

#include "core/text.h"

namespace quillmoor {

/// Simple one-to-one Unicode case mapping, the same whatever the user's
/// locale. A character whose mapping would need more than one character, or
/// that has no case (an escaped host byte among them), maps to itself, so a
/// text never changes its length.
///   U'a' => U'A'   U'é' => U'É'   U'ß' => U'ß'   U'1' => U'1'
[[nodiscard]] char32_t UpperOf(char32_t c);
/// LowerOf for a character beyond ASCII.
[[nodiscard]] char32_t LowerOfNonAscii(char32_t c);
///   U'A' => U'a'   U'É' => U'é'   U'1' => U'1'
/// Mapped where it is called: a run lowers every character of every name it
/// meets, and most are ASCII, where only A to Z have a lower case.
[[nodiscard]] inline char32_t LowerOf(char32_t c) {
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
  return LowerOfNonAscii(c);
}

/// Every character mapped to lower case: the key under which names are
/// compared and ordered without regard to letter case.
[[nodiscard]] Text LowerCased(const Text& text);

/// Whether two texts are equal when letter case is ignored.
[[nodiscard]] bool SameIgnoringCase(const Text& a, const Text& b);

}  // namespace quillmoor
