/*
 * Checks the text side of drive paths with no file system: drive labels, path splitting,
 * resolving, formatting and joining, and the rules for single names. Splitting only takes a path
 * apart, so dots and wildcards come through as ordinary components. Resolving then needs that
 * parsed path, a current drive and a lookup of each drive's directory to give an absolute path.
 * Most tests walk a table of cases, with a trace that names the failing one.
 */
#include "core/dos_path.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor {

namespace {

TEST(DosPath, ShowsADriveByItsLetterAndVolumeAndReadsTheLetterBack) {
  EXPECT_EQ(U"c: [root]", FormatDriveText(U'C', U"root"));
  EXPECT_EQ(U"d: [USB STICK]", FormatDriveText(U'D', U"USB STICK"));
  EXPECT_EQ(U"z: []", FormatDriveText(U'Z', U""));
  // The volume text itself looks like a drive, so the letter has to come from the front: "c: [d:
  // [x]]" gives C, not D. The label shows the letter in lower case and reading it back gives upper
  // case.
  for (char32_t letter = U'A'; letter <= U'Z'; ++letter) {
    SCOPED_TRACE(testing::PrintToString(Text{letter}));
    EXPECT_EQ(letter, DriveLetterOf(FormatDriveText(letter, U"d: [x]")));
  }
}

// A drive of 0 means the path names none. Doubled and trailing separators add no empty component,
// so "a\\b\" gives a and b, while blanks within a name are kept.
TEST(DosPath, SplitsEveryWrittenForm) {
  const struct {
    Text path;
    char32_t drive;
    bool rooted;
    std::vector<Text> components;
  } kCases[] = {
      {U"C:\\pics\\a", U'C', true, {U"pics", U"a"}},   {U"d:", U'D', false, {}},
      {U"x:a/b", U'X', false, {U"a", U"b"}},           {U"\\pics", 0, true, {U"pics"}},
      {U"a\\\\b\\", 0, false, {U"a", U"b"}},           {U"/", 0, true, {}},
      {U"C:/pics//a/", U'C', true, {U"pics", U"a"}},   {U"..\\.\\b", 0, false, {U"..", U".", U"b"}},
      {U"a*b\\c?.jpg", 0, false, {U"a*b", U"c?.jpg"}}, {U" a \\b", 0, false, {U" a ", U"b"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.path));
    const std::optional<DosPath> parsed = ParseDosPath(c.path);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(c.drive, parsed->drive);
    EXPECT_EQ(c.rooted, parsed->rooted);
    EXPECT_EQ(c.components, parsed->components);
  }
}

// A colon may stand only second, right after a letter from A to Z in either case; a digit or an
// accented letter before it is refused.
TEST(DosPath, RefusesEmptyTextAndStrayColons) {
  for (const Text path : {U"", U"ab:c", U"C:\\x:y", U"1:\\x", U"::", U"\\C:\\x", U"é:\\x"}) {
    SCOPED_TRACE(testing::PrintToString(path));
    EXPECT_EQ(std::nullopt, ParseDosPath(path));
  }
}

TEST(DosPath, ResolvesAgainstTheCurrentDriveAndItsDirectory) {
  // C: is current and stands in C:\pics\a; D: has never been used.
  const std::map<char32_t, AbsolutePath> current = {
      {U'C', {U'C', {U"pics", U"a"}}},
      {U'D', {U'D', {}}},
  };
  // The lookup throws for a drive other than C or D, so resolving must ask only for drives the
  // case involves.
  const auto current_directory_of = [&current](char32_t drive) { return current.at(drive); };
  const struct {
    Text path;
    AbsolutePath resolved;
  } kCases[] = {
      {U"b", {U'C', {U"pics", U"a", U"b"}}},
      {U"C:b", {U'C', {U"pics", U"a", U"b"}}},
      {U"C:", {U'C', {U"pics", U"a"}}},
      {U"d:x", {U'D', {U"x"}}},
      {U"\\x", {U'C', {U"x"}}},
      {U"D:\\x\\y", {U'D', {U"x", U"y"}}},
      {U".", {U'C', {U"pics", U"a"}}},
      {U"..", {U'C', {U"pics"}}},
      {U"..\\..\\..\\..\\x", {U'C', {U"x"}}},
      {U"\\..", {U'C', {}}},
      {U"x\\.\\..\\y", {U'C', {U"pics", U"a", U"y"}}},
      {U"D:..", {U'D', {}}},
  };
  // Going up stops at the root: from C:\pics\a, four ".." drop a and pics, the other two do
  // nothing, and x gives C:\x.
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.path));
    const std::optional<DosPath> parsed = ParseDosPath(c.path);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(c.resolved, ResolveDosPath(*parsed, U'C', current_directory_of));
  }
}

TEST(DosPath, FormatsWithOneSeparatorAndNoneAtTheEnd) {
  EXPECT_EQ(U"C:\\", FormatDosPath({U'C', {}}));
  EXPECT_EQ(U"D:\\pics\\Beach", FormatDosPath({U'D', {U"pics", U"Beach"}}));
}

// Either slash at the end of the directory counts as its separator, and slashes already there are
// not rewritten.
TEST(DosPath, JoinsWithoutDoublingASeparator) {
  const struct {
    Text directory;
    Text name;
    Text joined;
  } kCases[] = {
      {U"C:\\PICS", U"a.jpg", U"C:\\PICS\\a.jpg"},
      {U"C:\\", U"a.jpg", U"C:\\a.jpg"},
      {U"C:/pics/", U"a.jpg", U"C:/pics/a.jpg"},
      {U"C:\\PICS\\Beach", U"Beach01.jpg", U"C:\\PICS\\Beach\\Beach01.jpg"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.directory));
    EXPECT_EQ(c.joined, JoinDosPath(c.directory, c.name));
  }
}

// The braces list characters, so Text{U'a', 31} is an a followed by code 31, the last control code
// refused; 127 is allowed.
TEST(DosPath, KnowsWhichNamesCanExistOnALetteredDrive) {
  const struct {
    Text name;
    bool can_exist;
  } kCases[] = {
      {U"beach01.jpg", true},  {U" lead blank", true}, {U".hidden", true},
      {U"café", true},         {Text{0xDCFF}, true},   {U"", false},
      {U"a\\b", false},        {U"a/b", false},        {U"a:b", false},
      {U"a*b", false},         {U"a?b", false},        {U"a\"b", false},
      {U"a<b", false},         {U"a>b", false},        {U"a|b", false},
      {Text{U'a', 1}, false},  {U"a\nb", false},       {Text{U'a', 31}, false},
      {Text{U'a', 127}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    EXPECT_EQ(c.can_exist, IsLetteredDriveName(c.name));
  }
}

TEST(DosPath, HidesANameByItsLeadingDotOnly) {
  const struct {
    Text name;
    bool hidden;
  } kCases[] = {
      {U".hidden", true}, {U".", true},   {U"..", true},   {U".a.jpg", true},
      {U"a.jpg", false},  {U"a.", false}, {U" .a", false}, {U"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    EXPECT_EQ(c.hidden, IsHiddenName(c.name));
  }
}

// Three dots make an ordinary name.
TEST(DosPath, TellsTheNamesThatStepWithinAPath) {
  const struct {
    Text name;
    bool steps;
  } kCases[] = {
      {U".", true}, {U"..", true}, {U"...", false}, {U".a", false}, {U"a.", false}, {U"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    EXPECT_EQ(c.steps, IsDotName(c.name));
  }
}

}  // namespace

}  // namespace quillmoor
