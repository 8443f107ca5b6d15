#include "platform/resolved_directories.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor {

namespace {

AbsolutePath Place(const Text& last) { return {U'Q', {U"PICS", last}}; }

// A run's paths take turns between a few directories, more than are kept
// among them, and each path read into one reused NamedPath must give its
// own directory, however its directory was kept, dropped and kept again.
TEST(ResolvedDirectories, EachPathGivesItsOwnDirectoryThroughOneReusedSplit) {
  ResolvedDirectories resolved;
  NamedPath named;
  const auto expect = [&](const Text& last, bool kept) {
    const Text path = U"Q:\\PICS\\" + last + U"\\a1.jpg";
    const std::optional<FsStatus> found =
        resolved.FindInto(path, ResolvedDirectories::LastName::Entry, named);
    if (!kept) {
      EXPECT_FALSE(found);
      resolved.Keep(path, Place(last));
      return;
    }
    ASSERT_EQ(FsStatus::Ok, found);
    EXPECT_EQ(Place(last), named.directory);
    EXPECT_EQ(U"a1.jpg", named.name);
  };
  for (const char32_t* last : {U"A", U"B", U"C", U"D"}) expect(last, false);
  expect(U"A", true);
  expect(U"A", true);
  expect(U"D", true);
  expect(U"A", true);
  expect(U"E", false);  // A, the first kept, is dropped for it
  expect(U"A", false);  // kept again, in B's place
  expect(U"E", true);
  expect(U"A", true);
  expect(U"C", true);
}

}  // namespace

}  // namespace quillmoor
