/*
 * Checks the table that tallies roots, where an entry is the root itself when met once and the
 * root followed by its count from the second time on. Tables of cases pin AddRoot and the function
 * beneath it, IncOrReturnRootCount, including unknown modes, a full list and counts at the integer
 * limit. PlainRootList is a slow model of the same rules; random sequences go into it and into
 * RootList side by side, and results and entries must agree.
 */
#include "core/root_list.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/host_text.h"
#include "core/name_rules.h"

namespace quillmoor {

namespace {

std::string Show(const Text& text) { return ToHostBytes(text); }

// Every entry up to the first empty one.
std::vector<Text> Entries(const RootList& roots) {
  std::vector<Text> entries;
  // The bound is tested before At is called, so a full table ends the loop without asking for a
  // position past the last.
  for (int position = 1; position <= RootList::kSize && !roots.At(position).empty(); ++position) {
    entries.push_back(roots.At(position));
  }
  return entries;
}

RootList Tally(const std::vector<Text>& roots_met) {
  RootList roots;
  // Also expects success for an empty root, which is accepted but takes no position.
  for (const Text& root : roots_met) EXPECT_TRUE(roots.AddRoot(root)) << Show(root);
  return roots;
}

TEST(RootList, TalliesRootsInTheOrderFirstMet) {
  // Each case lists the roots in the order met and the entries they leave. "x01" followed by "x"
  // shows that an entry is matched by its root x: its count of 1 is raised and written back as
  // "x2".
  const struct {
    std::vector<Text> added;
    std::vector<Text> entries;
  } kCases[] = {
      {{U"beach"}, {U"beach"}},
      {{U"beach", U"beach", U"beach"}, {U"beach3"}},
      {std::vector<Text>(10, U"beach"), {U"beach10"}},
      {std::vector<Text>(11, U"beach"), {U"beach11"}},
      {{U"beach", U"dog", U"beach"}, {U"beach2", U"dog"}},
      {{U"beach", U"Beach"}, {U"beach", U"Beach"}},
      {{U"a1b", U"a1b"}, {U"a1b2"}},
      {{U"a1b", U"a1b", U"a1b"}, {U"a1b3"}},
      {{U"beach", U""}, {U"beach"}},
      {{U"", U"beach"}, {U"beach"}},
      // A count written with leading zeros is read for its value.
      {{U"x01", U"x"}, {U"x2"}},
      // A root that ends in no name letter has another once counted.
      {{U"beach-", U"beach-", U"beach-"}, {U"beach-2", U"beach-"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Show(c.added.front()) + " x" + std::to_string(c.added.size()));
    EXPECT_EQ(c.entries, Entries(Tally(c.added)));
  }
}

TEST(RootList, EmptyingStartsAgainAtPositionOne) {
  RootList roots = Tally({U"beach", U"dog"});
  // The entry must be gone and the place for the next root reset too, or cat would land at
  // position 3.
  roots.Empty();
  EXPECT_TRUE(roots.At(1).empty());
  ASSERT_TRUE(roots.AddRoot(U"cat"));
  EXPECT_EQ(std::vector<Text>{U"cat"}, Entries(roots));
}

TEST(RootList, AFullListRefusesNewRootsButStillCounts) {
  RootList roots;
  for (int i = 0; i < RootList::kSize; ++i) {
    // The closing x keeps the number inside the root. Without it "r12" would read as root r with a
    // count of 12, and the names would share one entry.
    ASSERT_TRUE(roots.AddRoot(U"r" + FromHostBytes(std::to_string(i)) + U"x"));
  }
  EXPECT_FALSE(roots.AddRoot(U"new"));
  EXPECT_EQ(RootList::kSize, static_cast<int>(Entries(roots).size()));
  // A root already in the table needs no new position, so it is still counted when new ones are
  // refused.
  EXPECT_TRUE(roots.AddRoot(U"r2999x"));
  EXPECT_EQ(U"r2999x2", roots.At(RootList::kSize));
  EXPECT_TRUE(roots.AddRoot(U"r0x"));
  EXPECT_EQ(U"r0x2", roots.At(1));
}

TEST(IncOrReturnRootCount, RaisesAndReadsCounts) {
  const struct {
    const char32_t* entry;
    const char32_t* mode;
    const char32_t* result;
  } kCases[] = {
      {U"beach", U"I", U"beach2"},
      {U"beach2", U"I", U"beach3"},
      {U"beach9", U"I", U"beach10"},
      {U"a1b", U"I", U"a1b2"},
      {U"beach", U"R", U"1"},
      {U"beach2", U"R", U"2"},
      {U"beach10", U"R", U"10"},
      {U"a1b", U"R", U"1"},
      {U"a1b3", U"R", U"3"},
      {U"", U"I", U""},
      {U"", U"R", U""},
      {U"", U"x", U""},
      {U"5x", U"I", U"5x"},
      {U"5x", U"R", U"5x"},
      {U"5x", U"i", U"5x"},
  };
  std::vector<RunMessage> messages;
  const MessageSink record = [&messages](RunMessage m) { messages.push_back(m); };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Show(c.entry) + " " + Show(c.mode));
    EXPECT_EQ(std::optional<Text>(c.result), IncOrReturnRootCount(c.entry, c.mode, record));
  }
  // Modes "x" and "i" are unknown, yet they occur here only with entries that are returned as they
  // are, so no message may arise.
  EXPECT_TRUE(messages.empty());
}

TEST(IncOrReturnRootCount, AnUnknownModeSaysSoAndGivesNothing) {
  for (const Text mode : {U"i", U"r", U"", U"II"}) {
    std::vector<RunMessage> messages;
    const std::optional<Text> result =
        IncOrReturnRootCount(U"beach", mode, [&messages](RunMessage m) { messages.push_back(m); });
    // The result holds an empty text, which differs from nullopt, the answer for a count that
    // cannot be raised.
    EXPECT_EQ(std::optional<Text>(U""), result);
    EXPECT_EQ(std::vector<RunMessage>{RunMessage::NeitherIorR}, messages);
  }
}

TEST(IncOrReturnRootCount, ACountAtTheLargestIntegerCannotBeRaised) {
  EXPECT_EQ(std::optional<Text>(U"beach2147483647"),
            IncOrReturnRootCount(U"beach2147483646", U"I", nullptr));
  // 2147483647 is the largest 32-bit signed integer, so one more would overflow; a count already
  // beyond it is refused as well.
  EXPECT_EQ(std::nullopt, IncOrReturnRootCount(U"beach2147483647", U"I", nullptr));
  EXPECT_EQ(std::nullopt, IncOrReturnRootCount(U"beach99999999999", U"I", nullptr));

  RootList roots;
  ASSERT_TRUE(roots.AddRoot(U"beach2147483647"));
  EXPECT_FALSE(roots.AddRoot(U"beach"));
  // A refused raise must leave the entry as it was and must not add beach as a second one.
  EXPECT_EQ(U"beach2147483647", roots.At(1));
}

// The table as a plain walk from position 1, deriving every entry's root
// afresh: what the indexed RootList must agree with in every case.
class PlainRootList {
 public:
  bool AddRoot(const Text& root) {
    int position = 0;
    for (Text& entry : entries_) {
      if (entry.empty()) break;
      ++position;
      // GetRootName is given a copy, so nothing it does to its argument can reach the stored
      // entry.
      Text copy = entry;
      const std::optional<Text> entry_root = GetRootName(copy);
      if (!entry_root) return false;
      // The second test catches entries that are not their own derived root. Adding "5x" twice
      // matches the entry itself, and the raise returns it unchanged, so the table keeps one "5x"
      // and the call succeeds.
      if (*entry_root == root || entry == root) {
        const std::optional<Text> raised = IncOrReturnRootCount(entry, U"I", nullptr);
        // A count at its limit ends the walk with a failure; later entries are not tried and no
        // new one is appended.
        if (!raised) return false;
        entry = *raised;
        return true;
      }
    }
    if (position == RootList::kSize) return false;
    // position counts the filled entries, so it is also the zero-based index of the next free one.
    // An empty root leaves that slot empty, and the next root takes it.
    entries_[position] = root;
    return true;
  }
  const Text& At(int position) const { return entries_[position - 1]; }

 private:
  // Filled from the front without gaps, so the first empty text marks the end of the list.
  std::array<Text, RootList::kSize> entries_;
};

TEST(RootList, AgreesWithAPlainWalkOnRandomRoots) {
  // Few characters, so roots collide, carry digits, lack a root of their own
  // ("#1") or begin with a digit ("5x"); a few counts sit at the integer limit.
  const std::vector<Text> kSpecial = {
      U"a2147483646", U"a2147483647", U"b99999999999", U"#1", U"5x", U"", U"a1", U"A"};
  const Text kAlphabet = U"aAb1#5-";
  std::mt19937 random(20261222);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    RootList indexed;
    PlainRootList plain;
    for (int step = 0; step < 60; ++step) {
      Text root;
      // About one step in eight takes a special root; the others build a text of zero to three
      // characters, which may be empty.
      if (random() % 8 == 0) {
        root = kSpecial[random() % kSpecial.size()];
      } else {
        const int length = static_cast<int>(random() % 4);
        for (int i = 0; i < length; ++i) root += kAlphabet[random() % kAlphabet.size()];
      }
      ASSERT_EQ(plain.AddRoot(root), indexed.AddRoot(root)) << Show(root);
      // Sixty steps add at most sixty entries, so these positions cover all that a round can fill.
      for (int position = 1; position <= 60; ++position) {
        ASSERT_EQ(plain.At(position), indexed.At(position)) << "position " << position;
      }
    }
  }
}

TEST(RootList, AgreesWithAPlainWalkWhenTheListFills) {
  std::mt19937 random(7);
  RootList indexed;
  PlainRootList plain;
  for (int step = 0; step < 5000; ++step) {
    // Numbers drawn from 3300 values repeat often, so new entries and raised counts mix. The final
    // x stops the number from being read as a count.
    const Text root = U"r" + FromHostBytes(std::to_string(random() % 3300)) + U"x";
    ASSERT_EQ(plain.AddRoot(root), indexed.AddRoot(root)) << Show(root);
  }
  // Compares the whole table once after the last step, including positions past the last entry,
  // where both must give an empty text.
  for (int position = 1; position <= RootList::kSize; ++position) {
    ASSERT_EQ(plain.At(position), indexed.At(position)) << "position " << position;
  }
}

}  // namespace

}  // namespace quillmoor
