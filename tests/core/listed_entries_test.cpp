#include "core/listed_entries.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quillmoor {

namespace {

// Each name keeps its place in the seeding as its value, so a test sees
// which entry it got, not only its name.
std::map<ListingKey, int> DirectoryOf(const std::vector<Text>& names) {
  std::map<ListingKey, int> entries;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) entries[ListingKeyOf(names[i])] = i;
  return entries;
}

TEST(ListedEntries, FindsTheExactNameFirstThenTheOnlyOneIgnoringCase) {
  const std::map<ListingKey, int> entries =
      DirectoryOf({U"beach01.jpg", U"BEACH01.JPG", U"Dog.jpg", U"cat.JPG", U"café"});
  const struct {
    Text name;
    FsStatus status;
    int entry;  // the seeding place of the entry found
  } kCases[] = {
      {U"beach01.jpg", FsStatus::Ok, 0},
      {U"BEACH01.JPG", FsStatus::Ok, 1},
      {U"Beach01.jpg", FsStatus::Ambiguous, -1},  // two match ignoring case, none exactly
      {U"dog.JPG", FsStatus::Ok, 2},
      {U"Dog.jpg", FsStatus::Ok, 2},
      {U"CAT.jpg", FsStatus::Ok, 3},
      {U"CAFÉ", FsStatus::Ok, 4},
      {U"dog", FsStatus::NotFound, -1},  // begins a name, equals none
      {U"dog.jpg2", FsStatus::NotFound, -1},
      {U"a", FsStatus::NotFound, -1},      // before every name
      {U"zebra", FsStatus::NotFound, -1},  // after every name
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    const auto [status, found] = FindListed(entries, ListingKeyOf(c.name));
    EXPECT_EQ(c.status, status);
    if (c.entry < 0) {
      EXPECT_TRUE(found == entries.end());
    } else {
      ASSERT_TRUE(found != entries.end());
      EXPECT_EQ(c.entry, found->second);
    }
  }
}

TEST(ListedEntries, VisitsTheNamesThatBeginWithAPrefixInTheListingOrder) {
  const std::map<ListingKey, int> entries = DirectoryOf(
      {U"be", U"beach", U"Beach01.JPG", U"beaches.txt", U"bf", U"abc", U"BEACH", U"seabeach"});
  const struct {
    Text lower_prefix;
    std::vector<Text> names;
  } kCases[] = {
      {U"beach", {U"BEACH", U"beach", U"Beach01.JPG", U"beaches.txt"}},
      {U"b", {U"be", U"BEACH", U"beach", U"Beach01.JPG", U"beaches.txt", U"bf"}},
      {U"",
       {U"abc", U"be", U"BEACH", U"beach", U"Beach01.JPG", U"beaches.txt", U"bf", U"seabeach"}},
      {U"beach0", {U"Beach01.JPG"}},
      {U"beachx", {}},
      {U"zz", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.lower_prefix));
    std::vector<Text> visited;
    VisitListedWithPrefix(entries, c.lower_prefix,
                          [&visited](const Text& name, int) { visited.push_back(name); });
    EXPECT_EQ(c.names, visited);
  }
}

}  // namespace

}  // namespace quillmoor
