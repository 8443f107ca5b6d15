#pragma once

#include "core/text.h"

namespace quillmoor {

/// Whether one character, taken alone, reads as a number: it is one of the
/// digits 0 to 9.
[[nodiscard]] constexpr bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

/// Whether the whole text reads as a number: one or more of the digits 0 to 9
/// and nothing else.
///   "7" => true   "01" => true   "" => false   "-1" => false   "h01" => false
[[nodiscard]] bool ReadsAsNumber(const Text& text);

/// The value of the number that the text begins with: blanks (spaces, tabs)
/// at the start are skipped, then an optional sign and digits with at most one
/// decimal point; the rest is ignored. 0 when the text begins with no number.
/// A value beyond the range of a double gives the largest finite double of
/// that sign; one too small to tell from zero gives 0. Never depends on the
/// locale.
///   "3" => 3   "007" => 7   "12 files" => 12   "2.5" => 2.5   "-1" => -1
///   "+5" => 5  ".5" => 0.5  "5." => 5   "1.2.3" => 1.2   "abc" => 0   "" => 0
[[nodiscard]] double LeadingValue(const Text& text);

/// Whether the text begins with a number that LeadingValue reads, so that a
/// value of 0 is a typed zero and not a text that holds no number.
///   "0" => true   " -.5x" => true   "abc" => false   "" => false   "-" => false   "." => false
[[nodiscard]] bool BeginsWithNumber(const Text& text);

/// The number in decimal. Whole values are plain digits with a minus sign
/// when negative; others are written with a decimal point and as few decimals
/// as LeadingValue needs to read back the same value, never an exponent.
/// Infinities and NaN, which no reading gives, come out as "inf", "-inf" and
/// "nan".
///   1 => "1"   -1 => "-1"   0 and -0 => "0"   2.5 => "2.5"   1e20 => "100000000000000000000"
[[nodiscard]] Text NumberText(double number);

}  // namespace quillmoor
