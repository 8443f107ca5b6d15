#include "core/name_rules.h"

#include <algorithm>
#include <cstddef>

#include "core/letter_case.h"
#include "core/number_text.h"

namespace quillmoor {

namespace {

// The length of a numbered name's numeric tail. The last j characters read
// as a number exactly when they are all digits, so the tail is the run of
// digits at the end; it never reaches the first character, which is no digit.
Text::size_type NumericTailLength(const Text& name) {
  const auto last_non_digit =
      std::find_if(name.rbegin(), name.rend(), [](char32_t c) { return !IsDigit(c); });
  return static_cast<Text::size_type>(last_non_digit - name.rbegin());
}

}  // namespace

std::optional<Text> StripExtension(const Text& name) {
  Text stripped = name;
  if (!CutExtension(stripped)) return std::nullopt;
  return stripped;
}

bool CutExtension(Text& name) {
  // Looked for from the end, where an extension's dot stands.
  if (std::find(name.rbegin(), name.rend(), U'.') == name.rend()) {
    return true;
  }
  // Four characters go wherever the dot stands; the cut is not at the dot.
  if (name.size() < 4) {
    return false;
  }
  name.resize(name.size() - 4);
  return true;
}

bool IsNumberedName(const Text& name) {
  if (name.empty()) {
    return false;
  }
  return IsDigit(name.back()) && !IsDigit(name.front());
}

std::optional<Text> GetRootName(Text& name) {
  if (!CutToRoot(name)) {
    return std::nullopt;
  }
  return name;
}

bool CutToRoot(Text& name) {
  if (!IsNumberedName(name)) {
    return true;
  }
  // Every cut lands in the caller's text at once, so a failure leaves it empty.
  name.resize(name.size() - NumericTailLength(name));
  while (!name.empty() && !IsNameLetter(name.back())) {
    name.pop_back();
  }
  return !name.empty();
}

std::optional<Text> CapitalizeName(const Text& text, bool upper_case) {
  if (upper_case && text.empty()) {
    return std::nullopt;
  }
  Text capitalized;
  CapitalizeInto(text, upper_case, capitalized);
  return capitalized;
}

void CapitalizeInto(const Text& text, bool upper_case, Text& capitalized) {
  if (!upper_case || text.empty()) {
    capitalized = text;
    return;
  }
  // Every character is written below: no copy of the text first.
  capitalized.resize(text.size());
  capitalized.front() = UpperOf(text.front());
  // Names are mostly ASCII: their letters are mapped in one pass without a
  // branch, which also finds whether all were; only a name that was not is
  // mapped again through the tables.
  const char32_t* const from = text.data();
  char32_t* const to = capitalized.data();
  char32_t bits = 0;
  for (std::size_t k = 1; k < text.size(); ++k) {
    const char32_t c = from[k];
    bits |= c;
    to[k] = c + (static_cast<char32_t>(c - U'A' < 26) << 5);
  }
  if (bits >= 0x80) std::transform(text.begin() + 1, text.end(), capitalized.begin() + 1, LowerOf);
}

bool IsRootMember(const Text& file_name, const Text& root) {
  // Only the character after the root decides; the listing that gave the
  // file already matched the root in front of it.
  return file_name.size() > root.size() && !IsNameLetter(file_name[root.size()]);
}

}  // namespace quillmoor
