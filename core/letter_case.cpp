#include "core/letter_case.h"

#include <algorithm>
#include <span>

#include "core/letter_case_table.h"

namespace quillmoor {

namespace {

char32_t Mapped(std::span<const CaseRange> ranges, char32_t c) {
  // The last run that begins at or before c is the only one that can hold it.
  const auto after =
      std::upper_bound(ranges.begin(), ranges.end(), c,
                       [](char32_t code, const CaseRange& range) { return code < range.first; });
  if (after == ranges.begin()) {
    return c;
  }
  const CaseRange& range = *(after - 1);
  if (c > range.last || (c - range.first) % range.stride != 0) {
    return c;
  }
  return static_cast<char32_t>(static_cast<std::int32_t>(c) + range.delta);
}

}  // namespace

// Names are mostly ASCII, where only A to Z and a to z have a case; the
// tables are searched for the rest.
char32_t UpperOf(char32_t c) {
  if (c < 0x80) return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
  return Mapped(UpperCaseRanges(), c);
}

char32_t LowerOfNonAscii(char32_t c) { return Mapped(LowerCaseRanges(), c); }

Text LowerCased(const Text& text) {
  Text lower(text.size(), U'\0');
  std::transform(text.begin(), text.end(), lower.begin(), LowerOf);
  return lower;
}

bool SameIgnoringCase(const Text& a, const Text& b) {
  // The same as comparing LowerCased texts, without building them.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char32_t x, char32_t y) { return LowerOf(x) == LowerOf(y); });
}

}  // namespace quillmoor
