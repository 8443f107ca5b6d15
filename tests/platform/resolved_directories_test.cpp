#include "platform/resolved_directories.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/host_text.h"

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

// Only a path whose whole directory is the one kept is split from it: a
// path into a folder below it, beside it or with no last name is parsed in
// full, and a last name that cannot be one is refused as the parse would.
TEST(ResolvedDirectories, SplitsOnlyAPathOfTheKeptDirectoryItself) {
  using LastName = ResolvedDirectories::LastName;
  const struct {
    Text path;
    LastName last;
    std::optional<FsStatus> found;
    Text name;
  } cases[] = {
      {U"Q:\\PICS\\a1.jpg", LastName::Entry, FsStatus::Ok, U"a1.jpg"},
      {U"Q:\\PICS/a1.jpg", LastName::Entry, FsStatus::Ok, U"a1.jpg"},
      {U"Q:\\PICS\\*.*", LastName::Pattern, FsStatus::Ok, U"*.*"},
      {U"Q:\\PICS\\Beach\\a1.jpg", LastName::Entry, std::nullopt, U""},
      {U"Q:\\PICS\\Beach/a1.jpg", LastName::Entry, std::nullopt, U""},
      {U"Q:\\PICSX\\a1.jpg", LastName::Entry, std::nullopt, U""},
      {U"Q:\\PICS\\", LastName::Entry, std::nullopt, U""},
      {U"Q:\\PICS", LastName::Entry, std::nullopt, U""},
      {U"Q:\\PICS\\a*.jpg", LastName::Entry, FsStatus::BadName, U""},
      {U"Q:\\PICS\\..", LastName::Pattern, FsStatus::BadName, U""},
  };
  ResolvedDirectories resolved;
  resolved.Keep(U"Q:\\PICS\\kept.jpg", {U'Q', {U"PICS"}});
  for (const auto& c : cases) {
    NamedPath named;
    const std::optional<FsStatus> found = resolved.FindInto(c.path, c.last, named);
    EXPECT_EQ(c.found, found) << ToHostBytes(c.path);
    if (found != FsStatus::Ok) continue;
    EXPECT_EQ(AbsolutePath({U'Q', {U"PICS"}}), named.directory) << ToHostBytes(c.path);
    EXPECT_EQ(c.name, named.name) << ToHostBytes(c.path);
  }
}

}  // namespace

}  // namespace quillmoor
