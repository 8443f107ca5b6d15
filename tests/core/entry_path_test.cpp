#include "core/entry_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

}  // namespace

}  // namespace quillmoor
