#include "core/entry_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/host_text.h"

namespace quillmoor {

namespace {

TEST(EntryPath, SplitsOffTheLastNameAndRefusesAPathThatNamesNoEntry) {
  const struct {
    Text path;
    bool splits;    // by SplitLastName
    bool is_entry;  // by SplitEntryPath as well
    std::vector<Text> directory;
    Text name;
  } kCases[] = {
      {U"C:\\pics\\a.jpg", true, true, {U"pics"}, U"a.jpg"},
      {U"C:\\pics\\.\\new\\", true, true, {U"pics", U"."}, U"new"},
      {U"d:*.*", true, false, {}, U"*.*"},
      {U"C:\\pics\\a*b.jpg", true, false, {U"pics"}, U"a*b.jpg"},
      {U"..\\a.jpg", true, true, {U".."}, U"a.jpg"},
      {U"C:\\pics\\..", false, false, {}, U""},
      {U".", false, false, {}, U""},
      {U"C:\\", false, false, {}, U""},
      {U"d:", false, false, {}, U""},
      {U"ab:c", false, false, {}, U""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.path));
    const std::optional<EntryPath> split = SplitLastName(c.path);
    ASSERT_EQ(c.splits, split.has_value());
    EXPECT_EQ(c.is_entry, SplitEntryPath(c.path).has_value());
    if (!split) continue;
    EXPECT_EQ(c.directory, split->directory.components);
    EXPECT_EQ(c.name, split->name);
  }
}

// A name as the host gives it is judged as its decoded form is, whatever
// its bytes: forbidden ones, a leading dot, bytes of other characters and
// bytes that decode to no character.
TEST(EntryPath, AHostNameIsListedExactlyWhenItsDecodedNameIs) {
  static constexpr unsigned char kPool[] = {'a', '.',  '*',  '|',  ':',  '\\', '/',  0x01, 0x1F,
                                            ' ', 0x7F, 0x80, 0xC3, 0xA9, 0xE2, 0xFF, 0xDC};
  std::mt19937 random(20261226);
  std::uniform_int_distribution<int> length(0, 6);
  std::uniform_int_distribution<std::size_t> from_pool(0, std::size(kPool) - 1);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    for (int i = length(random); i > 0; --i) bytes += static_cast<char>(kPool[from_pool(random)]);
    SCOPED_TRACE(testing::PrintToString(bytes));
    ASSERT_EQ(IsListedName(FromHostBytes(bytes)), IsListedHostName(bytes));
    ASSERT_EQ(IsLetteredDriveName(FromHostBytes(bytes)), IsLetteredDriveName(bytes));
  }
}

}  // namespace

}  // namespace quillmoor
