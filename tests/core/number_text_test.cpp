/*
 * Pins how text and doubles turn into each other: ReadsAsNumber and BeginsWithNumber classify a
 * text, LeadingValue reads a double from its start, and NumberText writes one. Tables compare
 * inputs with exact results. A round trip then sends fixed and random doubles through NumberText
 * and back through LeadingValue, demanding equality without a tolerance. The last test repeats a
 * few conversions under other process-wide locales and puts the former one back.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/host_text.h"

namespace quillmoor {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

TEST(ReadsAsNumber, TakesOnlyAPlainRunOfDigits) {
  const struct {
    Text text;
    bool reads;
  } kCases[] = {
      {U"7", true},   {U"0", true},   {U"01", true},   {U"120", true},   {U"", false},
      {U"-1", false}, {U"+1", false}, {U"h01", false}, {U"_01", false},  {U" 2", false},
      {U"2 ", false}, {U".5", false}, {U"1e5", false}, {U"0x1F", false}, {U"1,000", false},
      {U"٣", false},  {U"１", false},  // digits of other scripts
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToHostBytes(c.text));
    EXPECT_EQ(c.reads, ReadsAsNumber(c.text));
  }
}

TEST(LeadingValue, ReadsTheNumberTheTextBeginsWith) {
  // 400 nines exceed the largest double, about 1.8e308, so the two cases built from this text
  // expect the value to stop at plus or minus kMax instead of becoming infinite.
  const Text many_digits(400, U'9');
  const struct {
    Text text;
    double value;
  } kCases[] = {
      {U"3", 3},
      {U"007", 7},
      {U"12 files", 12},
      {U"2.5", 2.5},
      {U"-1", -1},
      {U"abc", 0},
      {U"", 0},
      {U"   42", 42},
      {U"\t7", 7},
      {U"+5", 5},
      {U".5", 0.5},
      {U"5.", 5},
      {U"-.5", -0.5},
      {U"1.2.3", 1.2},
      {U"1e5", 1},
      {U"2,5", 2},
      {U"- 5", 0},
      {U".", 0},
      {U"-", 0},
      {U"+", 0},
      {U"0.1", 0.1},
      {U"٣", 0},
      {U"x12", 0},
      {U"12abc", 12},
      {U"99999999999999999999", 1e20},
      {many_digits, kMax},
      {U"-" + many_digits, -kMax},
      {U"0." + Text(400, U'0') + U"1", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToHostBytes(c.text).substr(0, 40));
    EXPECT_EQ(c.value, LeadingValue(c.text));
  }
}

TEST(BeginsWithNumber, TellsATypedZeroFromATextWithoutANumber) {
  const struct {
    Text text;
    bool begins;
  } kCases[] = {
      {U"0", true},    {U"00", true},   {U" \t0", true}, {U"-0", true},   {U"+.0", true},
      {U"0abc", true}, {U"5.", true},   {U".5", true},   {U"-.5x", true}, {U"", false},
      {U"abc", false}, {U" ", false},   {U"-", false},   {U"+", false},   {U".", false},
      {U"-.", false},  {U"+-5", false}, {U"..5", false}, {U"x5", false},  {U"１", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToHostBytes(c.text));
    EXPECT_EQ(c.begins, BeginsWithNumber(c.text));
    // A text that holds no number is exactly one that LeadingValue reads as 0
    // without having read any digit.
    if (!c.begins) {
      EXPECT_EQ(0, LeadingValue(c.text));
    }
  }
}

TEST(NumberText, WritesWholeValuesAsDigitsAndOthersWithAPoint) {
  const struct {
    double number;
    Text text;
  } kCases[] = {
      {1, U"1"},
      {-1, U"-1"},
      {0, U"0"},
      {-0.0, U"0"},
      {10, U"10"},
      {32767, U"32767"},
      {2147483647, U"2147483647"},
      {-2147483648.0, U"-2147483648"},
      {1e20, U"100000000000000000000"},
      {2.5, U"2.5"},
      {-2.5, U"-2.5"},
      {0.1, U"0.1"},
      {0.3, U"0.3"},
      {1.0 / 3, U"0.3333333333333333"},
      {1e-7, U"0.0000001"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(c.text, NumberText(c.number));
  }
}

// Accepts one optional minus and then digits without a needless leading zero: "-120" and "0" pass,
// "007" and a lone "-" do not, since ReadsAsNumber refuses the empty rest.
bool IsPlainWholeNumber(const Text& text) {
  const Text digits = !text.empty() && text.front() == U'-' ? text.substr(1) : text;
  return ReadsAsNumber(digits) && (digits == U"0" || digits.front() != U'0');
}

void ExpectReadsBack(double x) {
  const Text text = NumberText(x);
  SCOPED_TRACE(ToHostBytes(text));
  EXPECT_EQ(x, LeadingValue(text));
  // Doubles from 2^52 upwards have no fraction, so even kMax takes this branch and must be written
  // out as 309 digits.
  if (x == std::trunc(x)) {
    EXPECT_TRUE(IsPlainWholeNumber(text));
  } else {
    EXPECT_NE(Text::npos, text.find(U'.'));
    // An exponent would be lost on the way back, because LeadingValue stops at the letter and
    // reads "1e5" as 1.
    EXPECT_EQ(Text::npos, text.find_first_of(U"eE"));
  }
}

TEST(NumberText, LeadingValueReadsEveryFiniteNumberBack) {
  // 9007199254740993 is 2^53 + 1, which no double holds, so the literal is already rounded to
  // 9007199254740992. 4503599627370495.5 is the largest double that still has a fraction.
  for (const double x :
       {kMax, -kMax, std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
        -1e-300, 1e300 + 0.0, 9007199254740993.0, 4503599627370495.5}) {
    ExpectReadsBack(x);
  }
  std::mt19937_64 random(7);
  // Within plus or minus 2^53 each integer has an exact double, so the cast below does not round.
  std::uniform_int_distribution<std::int64_t> whole(-(std::int64_t{1} << 53),
                                                    std::int64_t{1} << 53);
  std::uniform_real_distribution<double> ordinary(-1000, 1000);
  for (int round = 0; round < 20000; ++round) {
    // Any bit pattern covers huge, tiny and subnormal values alike.
    const double any = std::bit_cast<double>(random());
    // Infinities have no digits to write, and a NaN would fail the comparison even with itself.
    if (std::isfinite(any)) {
      ExpectReadsBack(any);
    }
    ExpectReadsBack(static_cast<double>(whole(random)));
    ExpectReadsBack(ordinary(random));
  }
}

// A locale with a decimal comma must change neither the reading nor the
// writing of a number.
TEST(NumberText, IgnoresTheLocale) {
  // A null name only queries. The answer is copied because later setlocale calls may overwrite the
  // returned string.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "tr_TR.UTF-8", "C.UTF-8"}) {
    // Null means that the machine lacks this locale; the current one then stays in force and the
    // name is skipped.
    if (std::setlocale(LC_ALL, name) == nullptr) {
      continue;
    }
    SCOPED_TRACE(name);
    EXPECT_EQ(2.5, LeadingValue(U"2.5"));
    EXPECT_EQ(2, LeadingValue(U"2,5"));
    EXPECT_EQ(U"2.5", NumberText(2.5));
    EXPECT_EQ(U"1000000", NumberText(1e6));
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace

}  // namespace quillmoor
