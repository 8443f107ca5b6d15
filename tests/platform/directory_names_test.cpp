#include "platform/directory_names.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/entry_path.h"
#include "core/host_text.h"
#include "core/letter_case.h"
#include "core/listed_entries.h"

namespace quillmoor {

namespace {

// The plain form of the same names: a map by ListingKey, as the in-memory
// double keeps them. Every answer of the packed form must be its answer.
using Model = std::map<ListingKey, EntryKind>;

// Short names over letters that differ only in case, an accented pair, an
// escaped host byte and a character beyond Unicode, so that many names
// collide ignoring case and share prefixes; half of them after a prefix of
// eight letters, in one of two cases, so that only what follows orders them.
Text RandomName(std::mt19937& random) {
  static const Text kLetters = U"aAbBéÉ.\xDCFF\x110000";
  std::uniform_int_distribution<std::size_t> length(1, 3);
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  std::uniform_int_distribution<int> prefix(0, 3);
  Text name;
  const int chosen = prefix(random);
  if (chosen < 2) name = chosen == 0 ? U"pictures" : U"Pictures";
  for (std::size_t n = length(random); n > 0; --n) name += kLetters[letter(random)];
  return name;
}

std::vector<Text> Visited(const DirectoryNames& names, const Text& prefix, EntryKind kind) {
  std::vector<Text> visited;
  names.VisitWithPrefix(prefix, kind, [&](const Text& name, std::string_view stored) {
    visited.push_back(name);
    Text decoded = U"an earlier name";
    DirectoryNames::NameInto(stored, decoded);
    EXPECT_EQ(name, decoded);
  });
  return visited;
}

std::vector<Text> Visited(const Model& model, const Text& prefix, EntryKind kind) {
  std::vector<Text> visited;
  VisitListedWithPrefix(model, prefix, [&](const Text& name, EntryKind entry_kind) {
    if (entry_kind == kind) visited.push_back(name);
  });
  return visited;
}

void ExpectSameAnswers(const DirectoryNames& names, const Model& model, const Text& asked) {
  SCOPED_TRACE(testing::PrintToString(asked));
  const ListingKey key = ListingKeyOf(asked);
  const auto [status, found] = FindListed(model, key);
  const Result<DirectoryNames::Entry> entry = names.Find(key);
  ASSERT_EQ(status, entry.Status());
  if (status == FsStatus::Ok) {
    EXPECT_EQ(found->first.second, entry->name);
    EXPECT_EQ(found->second, entry->kind);
  }
  // The same through a key made once, its name encoded by itself.
  DirectoryNames::Key made;
  made.Assign(asked);
  Text on_disk = U"an earlier name";
  const Result<EntryKind> kind = names.FindInto(made, on_disk);
  ASSERT_EQ(status, kind.Status());
  if (status == FsStatus::Ok) {
    EXPECT_EQ(found->first.second, on_disk);
    EXPECT_EQ(found->second, *kind);
  }
  const auto same_lower = model.lower_bound({key.first, Text()});
  const bool any_case = same_lower != model.end() && same_lower->first.first == key.first;
  EXPECT_EQ(any_case, names.HasIgnoringCase(key));
  EXPECT_EQ(any_case, names.HasIgnoringCase(made));
  EXPECT_EQ(model.contains(key), names.HasExactly(key));
  EXPECT_EQ(model.contains(key), names.HasExactly(made));
  for (const EntryKind kind : {EntryKind::File, EntryKind::Directory}) {
    EXPECT_EQ(Visited(model, key.first, kind), Visited(names, key.first, kind));
  }
}

TEST(DirectoryNames, AnswersAsAMapOfTheSameNamesThroughReadingsAddsAndRemoves) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> step(0, 99);
  for (int reading = 0; reading < 20; ++reading) {
    SCOPED_TRACE(reading);
    // A reading from the host, raw bytes (invalid ones among them) and all;
    // a name may come twice when the directory changes meanwhile.
    Model model;
    std::vector<std::pair<std::string, EntryKind>> read;
    for (int n = 0; n < 150; ++n) {
      const Text name = RandomName(random);
      // A name read twice is read as the same kind.
      const EntryKind kind = name.size() == 2 ? EntryKind::Directory : EntryKind::File;
      read.emplace_back(ToHostBytes(name), kind);
      model[ListingKeyOf(FromHostBytes(read.back().first))] = kind;
    }
    read.push_back(read.front());
    DirectoryNames names;
    const int result = names.Refill(0, [&](const auto& add) {
      for (const auto& [host_name, kind] : read) add(host_name, kind);
      return 7;
    });
    EXPECT_EQ(7, result);
    // Enough changes that both the added names and the removed ones are
    // packed in several times.
    // Each change made by a ListingKey or by a key made once; a removal by
    // the latter after a Find of the same name, as a move makes it, or of
    // another.
    for (int n = 0; n < 2000; ++n) {
      const Text name = RandomName(random);
      const int choice = step(random);
      DirectoryNames::Key key;
      key.Assign(name);
      if (choice < 40) {
        const EntryKind kind = choice % 2 == 0 ? EntryKind::File : EntryKind::Directory;
        if (choice % 3 == 0) {
          names.Add(key, kind);
        } else {
          names.Add(ListingKeyOf(name), kind);
        }
        model[ListingKeyOf(name)] = kind;
      } else if (choice < 80) {
        Text on_disk;
        if (choice % 3 == 0) {
          (void)names.FindInto(key, on_disk);
          names.Remove(key);
        } else if (choice % 3 == 1) {
          names.Remove(key);
        } else {
          names.Remove(ListingKeyOf(name));
        }
        model.erase(ListingKeyOf(name));
      }
      ExpectSameAnswers(names, model, name);
      if (testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(Visited(model, Text(), EntryKind::File), Visited(names, Text(), EntryKind::File));
  }
}

// A reading large enough that its names are sorted in many runs, merged as
// they come, with names read twice far apart (a directory changed while it
// was read), which end in different runs.
TEST(DirectoryNames, AReadingOfManyNamesIsInTheListingOrder) {
  std::mt19937 random(20261226);
  Model model;
  std::vector<std::string> read;
  for (int n = 0; n < 20000; ++n) {
    Text name = RandomName(random);
    for (int more = 0; more < 3; ++more) name += RandomName(random);
    read.push_back(ToHostBytes(name));
    model[ListingKeyOf(FromHostBytes(read.back()))] = EntryKind::File;
  }
  for (int n = 0; n < 20000; n += 997) read.push_back(read[n]);
  DirectoryNames names;
  (void)names.Refill(0, [&](const auto& add) {
    for (const std::string& host_name : read) add(host_name, EntryKind::File);
    return 0;
  });
  EXPECT_EQ(Visited(model, Text(), EntryKind::File), Visited(names, Text(), EntryKind::File));
  EXPECT_EQ(Visited(model, U"pictures", EntryKind::File),
            Visited(names, U"pictures", EntryKind::File));
}

// The stored names a listing takes: those a listing shows (no character
// that a lettered drive forbids, not hidden) among the files with the
// prefix, in the listing order, both as read and once names are added.
TEST(DirectoryNames, AListingTakesTheShownFilesWithThePrefixInOrder) {
  static const Text kLetters = U"aB.:*\t|\xE9\xDCFF";
  std::mt19937 random(20261227);
  std::uniform_int_distribution<std::size_t> length(1, 4);
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  std::uniform_int_distribution<int> coin(0, 1);
  const auto random_name = [&] {
    Text name = coin(random) == 0 ? U"pic" : U"";
    for (std::size_t n = length(random); n > 0; --n) name += kLetters[letter(random)];
    return name;
  };
  Model model;
  std::vector<std::pair<std::string, EntryKind>> read;
  for (int n = 0; n < 400; ++n) {
    const Text name = random_name();
    const EntryKind kind = n % 5 == 0 ? EntryKind::Directory : EntryKind::File;
    if (!model.try_emplace(ListingKeyOf(name), kind).second) continue;
    read.emplace_back(ToHostBytes(name), kind);
  }
  DirectoryNames names;
  (void)names.Refill(0, [&](const auto& add) {
    for (const auto& [host_name, kind] : read) add(host_name, kind);
    return 0;
  });
  const auto expect_listed = [&] {
    for (const Text prefix : {U"", U"pic", U"a"}) {
      SCOPED_TRACE(testing::PrintToString(prefix));
      std::vector<Text> expected;
      VisitListedWithPrefix(model, prefix, [&](const Text& name, EntryKind kind) {
        if (kind == EntryKind::File && IsListedName(name)) expected.push_back(name);
      });
      std::string stored = "an earlier listing";
      std::vector<std::uint32_t> ends = {static_cast<std::uint32_t>(stored.size())};
      names.AppendListedStored(prefix, EntryKind::File, stored, ends);
      std::vector<Text> listed;
      for (std::size_t k = 1; k < ends.size(); ++k) {
        Text name;
        DirectoryNames::NameInto(
            std::string_view(stored).substr(ends[k - 1], ends[k] - ends[k - 1]), name);
        listed.push_back(name);
      }
      EXPECT_EQ(expected, listed);
    }
  };
  expect_listed();
  for (std::size_t n = 0; n < read.size(); n += 7) {
    const ListingKey key = ListingKeyOf(FromHostBytes(read[n].first));
    names.Remove(key);
    model.erase(key);
  }
  expect_listed();
  for (int n = 0; n < 20; ++n) {
    const Text name = random_name();
    names.Add(ListingKeyOf(name), EntryKind::File);
    model[ListingKeyOf(name)] = EntryKind::File;
  }
  expect_listed();
}

}  // namespace

}  // namespace quillmoor
