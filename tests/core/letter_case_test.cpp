#include "core/letter_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "core/host_text.h"
#include "core/letter_case_table.h"

namespace quillmoor {

namespace {

std::string CodeOf(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

TEST(LetterCase, MapsOneCharacterToOne) {
  const struct {
    char32_t c;
    char32_t upper;
    char32_t lower;
  } kCases[] = {
      {U'a', U'A', U'a'},
      {U'Z', U'Z', U'z'},
      {U'i', U'I', U'i'},  // never the dotted capital İ, whatever the locale
      {U'I', U'I', U'i'},  // never the dotless ı
      {U'é', U'É', U'é'},
      {U'É', U'É', U'é'},
      {U'ÿ', U'Ÿ', U'ÿ'},  // its capital lies far outside Latin-1
      {U'ß', U'ß', U'ß'},  // its capital would be "SS": two characters
      {U'ẞ', U'ẞ', U'ß'},
      {U'İ', U'İ', U'İ'},  // its small form would be i and a combining dot
      {U'ŉ', U'ŉ', U'ŉ'},
      {U'ᾳ', U'ᾳ', U'ᾳ'},  // full mapping to two characters wins over the simple one
      {U'ǅ', U'Ǆ', U'ǆ'},  // title case has both neighbours
      {U'ς', U'Σ', U'ς'},
      {U'Σ', U'Σ', U'σ'},
      {U'д', U'Д', U'д'},
      {U'Ā', U'Ā', U'ā'},  // capitals and small letters alternating
      {U'ā', U'Ā', U'ā'},
      {U'\U00010428', U'\U00010400', U'\U00010428'},  // beyond the 16-bit range
      {U'\U00010400', U'\U00010400', U'\U00010428'},
      {U'1', U'1', U'1'},
      {U'[', U'[', U'['},
      {U'_', U'_', U'_'},
      {0xDCC9, 0xDCC9, 0xDCC9},  // the escape of byte C9, a bad host byte
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(CodeOf(c.c));
    EXPECT_EQ(c.upper, UpperOf(c.c));
    EXPECT_EQ(c.lower, LowerOf(c.c));
  }
}

TEST(LetterCase, EscapedHostBytesHaveNoCase) {
  for (char32_t c = 0xDC80; c <= 0xDCFF; ++c) {
    SCOPED_TRACE(CodeOf(c));
    EXPECT_EQ(c, UpperOf(c));
    EXPECT_EQ(c, LowerOf(c));
  }
}

// A broken offset in the generated table would put a surrogate or a number
// beyond Unicode into a name, which the host could then not take back.
TEST(LetterCase, EveryCharacterMapsToARealCharacter) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (surrogate) {
      continue;
    }
    for (const char32_t mapped : {UpperOf(c), LowerOf(c)}) {
      if (mapped > 0x10FFFF || (mapped >= 0xD800 && mapped <= 0xDFFF)) {
        ADD_FAILURE() << CodeOf(c) << " maps to " << CodeOf(mapped);
        return;
      }
    }
  }
}

// The mapping the tables give, found by walking every run.
char32_t MappedByTable(std::span<const CaseRange> ranges, char32_t c) {
  for (const CaseRange& range : ranges) {
    if (c >= range.first && c <= range.last && (c - range.first) % range.stride == 0) {
      return static_cast<char32_t>(static_cast<std::int32_t>(c) + range.delta);
    }
  }
  return c;
}

// The characters of most names take a shortcut past the tables; it must
// agree with them, and the first characters beyond it must still reach them.
TEST(LetterCase, ShortcutAgreesWithTheTables) {
  for (char32_t c = 0; c < 0x100; ++c) {
    SCOPED_TRACE(CodeOf(c));
    EXPECT_EQ(MappedByTable(UpperCaseRanges(), c), UpperOf(c));
    EXPECT_EQ(MappedByTable(LowerCaseRanges(), c), LowerOf(c));
  }
}

// The look-up is a binary search, so the generated runs must be sorted and
// must not overlap.
TEST(LetterCase, TableRunsAreSortedAndApart) {
  for (const auto& ranges : {UpperCaseRanges(), LowerCaseRanges()}) {
    ASSERT_FALSE(ranges.empty());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      SCOPED_TRACE(CodeOf(ranges[i].first));
      EXPECT_LE(ranges[i].first, ranges[i].last);
      EXPECT_TRUE(ranges[i].stride == 1 || ranges[i].stride == 2);
      if (i > 0) {
        EXPECT_LT(ranges[i - 1].last, ranges[i].first);
      }
    }
  }
}

TEST(LetterCase, LowerCasedKeepsTheLength) {
  EXPECT_EQ(U"beach01.jpg", LowerCased(U"BEACH01.JPG"));
  EXPECT_EQ(U"école straße İ\xDCC9", LowerCased(U"ÉCOLE STRAẞE İ\xDCC9"));
}

TEST(LetterCase, SameIgnoringCaseComparesLowerCasedTexts) {
  const struct {
    Text a;
    Text b;
    bool same;
  } kCases[] = {
      {U"beach01.jpg", U"BEACH01.JPG", true},
      {U"Beach", U"bEACH", true},
      {U"café", U"CAFÉ", true},
      {U"ǅ", U"ǆ", true},
      {U"", U"", true},
      {U"\xDCC9", U"\xDCC9", true},
      {U"beach01.jpg", U"beach1.jpg", false},
      {U"beach", U"beaches", false},
      {U"straße", U"STRASSE", false},
      {U"\xDCC9", U"\xDCE9", false},  // escapes of É and é as single bytes stay apart
      {U"i", U"ı", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToHostBytes(c.a) + " | " + ToHostBytes(c.b));
    EXPECT_EQ(c.same, SameIgnoringCase(c.a, c.b));
    EXPECT_EQ(c.same, SameIgnoringCase(c.b, c.a));
  }
}

}  // namespace

}  // namespace quillmoor
