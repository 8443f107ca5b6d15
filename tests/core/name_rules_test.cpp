/*
 * Pins the rules that sort numbered file names under a common root and set their letter case. A
 * name loses its extension, is checked for a number at its end, and is cut back to its root; file
 * names are then matched against that root. The notion of a name letter ties these steps together:
 * it decides where the cut stops and which character may follow a root, so a change to it shifts
 * both.
 */
#include "core/name_rules.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "core/number_text.h"

namespace quillmoor {

namespace {

TEST(IsNameLetter, IsExactlyTheCodesFrom65To122) {
  const struct {
    char32_t c;
    bool letter;
  } kCases[] = {
      {U'A', true},
      {U'Z', true},
      {U'a', true},
      {U'z', true},
      // The six characters between Z and a count as letters.
      {U'[', true},
      {U'\\', true},
      {U']', true},
      {U'^', true},
      {U'_', true},
      {U'`', true},
      {U'@', false},
      {U'{', false},
      {U'|', false},
      {U'}', false},
      {U'~', false},
      {0x7F, false},
      {U'0', false},
      {U'9', false},
      {U' ', false},
      {U'.', false},
      {U'-', false},
      {U'é', false},
      {U'É', false},
      {U'ß', false},
      {0xDCE9, false},  // the escape of a bad host byte, even one that looks like é
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<unsigned>(c.c));
    EXPECT_EQ(c.letter, IsNameLetter(c.c));
  }
}

// The cut goes by count, not by where the dot stands: "my.photo01" has ten characters and keeps
// six, "my.pho". A name without a dot stays whole, and one with a dot but fewer than four
// characters fails, while exactly four leave the empty text.
TEST(StripExtension, CutsFourCharactersWhenTheNameHoldsADot) {
  const struct {
    Text name;
    std::optional<Text> stripped;
  } kCases[] = {
      {U"beach01.jpg", U"beach01"},
      {U"beach01.gif", U"beach01"},
      {U"beach01.jpeg", U"beach01."},
      {U"beach.01.jpg", U"beach.01"},
      {U"my.photo01", U"my.pho"},
      {U"beach01", U"beach01"},
      {U"readme", U"readme"},
      {U"", U""},
      {U"a.bc", U""},
      {U"café1.jpg", U"café1"},
      {U"a.b", std::nullopt},
      {U".", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    EXPECT_EQ(c.stripped, StripExtension(c.name));
  }
}

// Only the two ends matter, and only ASCII digits count. "#1" passes although no root stands
// before its number; GetRootName is what fails for it.
TEST(IsNumberedName, EndsInADigitAndDoesNotBeginWithOne) {
  const struct {
    Text name;
    bool numbered;
  } kCases[] = {
      {U"beach01", true},   {U"a1b2", true},     {U"#1", true}, {U"-5", true},
      {U"é1", true},        {U"2beach1", false}, {U"7", false}, {U"beach", false},
      {U"beach01.", false}, {U"", false},        {U"1", false}, {U"beach١", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    EXPECT_EQ(c.numbered, IsNumberedName(c.name));
  }
}

struct RootCase {
  Text name;
  // No value means failure, which differs from an empty root: the empty name gives the latter.
  std::optional<Text> root;
  Text left_in_name;  // what the caller's text holds afterwards
};

class GetRootNameTest : public testing::TestWithParam<RootCase> {};

TEST_P(GetRootNameTest, GivesTheRootAndWritesItBack) {
  // GetRootName writes to its argument, so it gets a copy of the parameter, checked after the
  // call.
  Text name = GetParam().name;
  EXPECT_EQ(GetParam().root, GetRootName(name));
  EXPECT_EQ(GetParam().left_in_name, name);
}

// The cut runs back from the end to the last name letter. "beach-01" loses "01" and the hyphen,
// "beach_01" keeps its underscore because code 95 is a name letter, and "café1" loses its é as
// well.
INSTANTIATE_TEST_SUITE_P(
    NumberedNames, GetRootNameTest,
    testing::Values(
        RootCase{U"beach01", U"beach", U"beach"}, RootCase{U"beach-01", U"beach", U"beach"},
        RootCase{U"beach_01", U"beach_", U"beach_"}, RootCase{U"photo#1", U"photo", U"photo"},
        RootCase{U"beach 1 2", U"beach", U"beach"}, RootCase{U"a1b2", U"a1b", U"a1b"},
        RootCase{U"Beach01", U"Beach", U"Beach"}, RootCase{U"café1", U"caf", U"caf"},
        RootCase{U"beach\xDCE9"
                 U"1",
                 U"beach", U"beach"},
        RootCase{U"x[1", U"x[", U"x["}, RootCase{U"x{1", U"x", U"x"},
        RootCase{U"beach2", U"beach", U"beach"}, RootCase{U"beach10", U"beach", U"beach"}));

// A failure empties the caller's text: the first pass then hands the empty
// text to the root table, which records nothing.
INSTANTIATE_TEST_SUITE_P(NothingInFrontOfTheNumber, GetRootNameTest,
                         testing::Values(RootCase{U"#1", std::nullopt, U""},
                                         RootCase{U"-5", std::nullopt, U""},
                                         RootCase{U" 5", std::nullopt, U""},
                                         RootCase{U"-#5", std::nullopt, U""},
                                         RootCase{U"é12", std::nullopt, U""}));

// A name that is not numbered comes back whole, even with a hyphen at its end.
INSTANTIATE_TEST_SUITE_P(NotNumbered, GetRootNameTest,
                         testing::Values(RootCase{U"beach", U"beach", U"beach"},
                                         RootCase{U"beach-", U"beach-", U"beach-"},
                                         RootCase{U"2beach1", U"2beach1", U"2beach1"},
                                         RootCase{U"beach01.", U"beach01.", U"beach01."},
                                         RootCase{U"", U"", U""}));

// The root table finds an entry's root again, whatever count follows it.
TEST(GetRootName, GivesARootBackFromTheRootAndFromEveryEntry) {
  for (const Text root : {U"beach", U"Beach", U"a1b", U"beach_", U"x[", U"`"}) {
    // The count must be written as plain digits: were 100000 to become "1e+05", the cut would stop
    // at the e and give "beach1e".
    for (const double count : {2.0, 9.0, 10.0, 11.0, 32767.0, 100000.0}) {
      Text entry = root + NumberText(count);
      SCOPED_TRACE(testing::PrintToString(entry));
      EXPECT_EQ(root, GetRootName(entry));
    }
    Text itself = root;
    EXPECT_EQ(root, GetRootName(itself));
  }
}

// The second pass must count every file that the first pass tallied.
TEST(IsRootMember, HoldsForEveryNameWithThatRoot) {
  for (const Text name : {U"beach01", U"beach-01", U"beach 1 2", U"photo#1", U"a1b2", U"café1",
                          U"beach_01", U"x[1", U"x{1"}) {
    // GetRootName cuts the text it is given, and the full name is still needed below.
    Text copy = name;
    const std::optional<Text> root = GetRootName(copy);
    ASSERT_TRUE(root);
    SCOPED_TRACE(testing::PrintToString(name));
    // This holds because the character right after the root is one the cut dropped, so it is no
    // name letter: é after "caf", or { after "x".
    EXPECT_TRUE(IsRootMember(name + U".jpg", *root));
  }
}

// The file name must begin with the root in any letter case and go on with something other than a
// name letter. "beach_01.jpg" is therefore left to the root "beach_", and "beach" itself fails for
// want of a next character. No number is required: "beach.jpg" is a member.
TEST(IsRootMember, LooksOnlyAtTheCharacterAfterTheRoot) {
  const struct {
    Text file_name;
    bool member;
  } kCases[] = {
      {U"beach01.jpg", true},
      {U"beach-01.jpg", true},
      {U"beach 2.jpg", true},
      {U"beach.jpg", true},
      {U"beaché1.jpg", true},
      {U"beach{1.jpg", true},
      {U"Beach01.jpg", true},
      {U"BEACH01.jpg", true},
      {U"beach\xDCE9"
       U"1.jpg",
       true},
      {U"beach_01.jpg", false},
      {U"beaches1.jpg", false},
      {U"beach[1.jpg", false},
      {U"beach", false},
      {U"beac", false},
      {U"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.file_name));
    EXPECT_EQ(c.member, IsRootMember(c.file_name, U"beach"));
  }
}

TEST(CapitalizeName, RaisesTheFirstCharacterAndLowersTheRest) {
  const struct {
    Text text;
    Text capitalized;
  } kCases[] = {
      {U"BEACH01.JPG", U"Beach01.jpg"},
      {U"beach", U"Beach"},
      {U"dOG", U"Dog"},
      {U"x", U"X"},
      {U"1abc", U"1abc"},
      {U"éCOLE", U"École"},
      {U"ÉCOLE", U"École"},
      {U"STRASSE", U"Strasse"},
      {U"ßA", U"ßa"},              // ß has no one-character capital
      {U"iSTANBUL", U"Istanbul"},  // plain I and i, never İ or ı
      {U"İZMIR", U"İzmir"},        // İ keeps its dot rather than grow a character
      {U"\xDCE9"
       U"ABC",
       U"\xDCE9"
       U"abc"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const std::optional<Text> capitalized = CapitalizeName(c.text, true);
    ASSERT_TRUE(capitalized);
    EXPECT_EQ(c.capitalized, *capitalized);
    EXPECT_EQ(c.text.size(), capitalized->size());
  }
}

// With the option off even the empty text is a success, unlike in the next test.
TEST(CapitalizeName, LeavesTheTextAloneWithTheOptionOff) {
  for (const Text text : {U"BEACH01.JPG", U"dOG", U""}) {
    EXPECT_EQ(text, CapitalizeName(text, false));
  }
}

// There is no first character to raise.
TEST(CapitalizeName, FailsForTheEmptyTextWithTheOptionOn) {
  EXPECT_EQ(std::nullopt, CapitalizeName(U"", true));
}

// A Turkish locale would turn i into İ and I into ı if the case mapping
// followed it; a German one must not matter either.
TEST(CapitalizeName, IsTheSameInEveryLocale) {
  // Copied into a string, since later setlocale calls may overwrite the text that the pointer
  // refers to.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"tr_TR.UTF-8", "tr_TR", "de_DE.UTF-8", "de_DE", "C.UTF-8", "C"}) {
    // A locale that the host does not have is skipped; "C" exists everywhere, so at least one
    // round runs.
    if (std::setlocale(LC_ALL, name) == nullptr) {
      continue;
    }
    SCOPED_TRACE(name);
    EXPECT_EQ(U"Istanbul", CapitalizeName(U"iSTANBUL", true));
    EXPECT_EQ(U"Idil", CapitalizeName(U"IDIL", true));
    EXPECT_EQ(U"Straße", CapitalizeName(U"STRAßE", true));
    EXPECT_EQ(U"École", CapitalizeName(U"éCOLE", true));
  }
  // The locale belongs to the whole process, so later tests would inherit it. The checks above are
  // EXPECTs, which do not leave the test early and skip this line.
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace

}  // namespace quillmoor
