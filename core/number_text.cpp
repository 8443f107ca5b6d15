#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace quillmoor {

bool ReadsAsNumber(const Text& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

namespace {

// The first character after the blanks that may open a number.
Text::const_iterator SkipBlanks(const Text& text) {
  return std::find_if(text.begin(), text.end(), [](char32_t c) { return c != U' ' && c != U'\t'; });
}

}  // namespace

bool BeginsWithNumber(const Text& text) {
  auto at = SkipBlanks(text);
  if (at != text.end() && (*at == U'-' || *at == U'+')) ++at;
  if (at != text.end() && *at == U'.') ++at;
  return at != text.end() && IsDigit(*at);
}

double LeadingValue(const Text& text) {
  auto at = SkipBlanks(text);
  bool negative = false;
  if (at != text.end() && (*at == U'-' || *at == U'+')) {
    negative = *at == U'-';
    ++at;
  }
  // Rewritten as "[-]digits[.digits]" so that from_chars, which knows no
  // plus sign and no locale, reads exactly the form we accept.
  std::string number = negative ? "-" : "";
  bool whole_part_nonzero = false;
  bool seen_digit = false;
  bool seen_point = false;
  for (; at != text.end(); ++at) {
    if (IsDigit(*at)) {
      if (!seen_point && *at != U'0') whole_part_nonzero = true;
      number += static_cast<char>(*at);
      seen_digit = true;
    } else if (*at == U'.' && !seen_point) {
      number += '.';
      seen_point = true;
    } else {
      break;
    }
  }
  if (!seen_digit) {
    return 0;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // Only a whole part of more than 308 digits can overflow; anything else
    // out of range is too small to tell from zero.
    const double magnitude = whole_part_nonzero ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -magnitude : magnitude;
  }
  return value;
}

Text NumberText(double number) {
  if (number == 0) {
    return U"0";  // -0 as well: a minus sign before nothing would mislead
  }
  // The largest double written in fixed notation has 309 digits; the
  // smallest fraction needs 324 decimals.
  std::array<char, 400> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed);
  if (error != std::errc{}) {
    return U"0";
  }
  // Shortest fixed notation round-trips through from_chars, and a whole value
  // comes out as plain digits with no decimal point.
  return Text(buffer.data(), end);
}

}  // namespace quillmoor
