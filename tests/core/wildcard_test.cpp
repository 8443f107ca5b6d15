/*
 * Checks how file names are matched against wildcards, how a list of wildcards is split, and how
 * names are ordered in a listing. The parts depend on each other: a listing can fetch names by a
 * pattern's literal prefix only if each match begins with it, and can skip matching only if the
 * whole prefix range matches. The tests therefore compare the prefix and the prefix-only answer
 * with the matcher itself, not just with fixed results.
 */
#include "core/wildcard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/host_text.h"
#include "core/letter_case.h"

namespace quillmoor {

namespace {

// Turns a name into host bytes so that a failure message can print it.
std::string Show(const Text& text) { return ToHostBytes(text); }

// A closing .* also accepts a name without a dot, so readme matches readme.*, but readme2 does
// not. A ? stands for exactly one character: beach0?.jpg takes beach01.jpg and refuses
// beach012.jpg. For abcabd, *abd only matches if the star takes abc and does not settle for the
// first ab. Letter case is ignored beyond ASCII too, as CAFÉ shows.
TEST(Wildcard, MatchesLikeALetteredDrive) {
  const struct {
    Text name;
    Text pattern;
    bool matches;
  } kCases[] = {
      {U"Beach01.JPG", U"beach*.*", true},
      {U"beach", U"beach*.*", true},
      {U"BEACH", U"Beach*.*", true},
      {U"beach.tar.gz", U"beach*.*", true},
      {U"seabeach01.jpg", U"beach*.*", false},
      {U"readme", U"*.*", true},
      {U".hidden", U"*.*", true},
      {U"", U"*", true},
      {U"a.gif", U"*.JPG", false},
      {U"a.jpg", U"*.JPG", true},
      {U"a.jpg.bak", U"*.JPG", false},
      {U"a.jpeg", U"*.JPG", false},
      {U"readme", U"readme.*", true},
      {U"readme.txt", U"readme.*", true},
      {U"readme2", U"readme.*", false},
      {U"readme", U"*.txt", false},
      {U"x.y3", U"x.y*.*", true},
      {U"X.Y1.jpg", U"x.y*.*", true},
      {U"photo.2020._63425", U"photo.2020._*.*", true},
      {U"a..b", U"a..b*.*", true},
      {U"a..b2.c.d", U"A..B*.*", true},
      {U"a.b2", U"a..b*.*", false},
      {U"x.z3", U"x.y*.*", false},
      {U"readme2.txt", U"readme.*", false},
      {U"a.xb", U"a*b.*", false},
      {U"axb", U"a*b.*", true},
      {U"beach01.jpg", U"beach0?.jpg", true},
      {U"beach1.jpg", U"beach0?.jpg", false},
      {U"beach012.jpg", U"beach0?.jpg", false},
      {U"aXbXc", U"*x*x*", true},
      {U"aXb", U"*x*x*", false},
      {U"abcabd", U"*abd", true},
      {U"CAFÉ.jpg", U"café*", true},
      {U"ab", U"abc", false},
      {U"abc", U"ab", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Show(c.name) + " | " + Show(c.pattern));
    EXPECT_EQ(c.matches, MatchesWildcard(c.name, c.pattern));
  }
}

// An empty list matches nothing, and the name gif fails because *.GIF needs the dot.
TEST(Wildcard, MatchesAListWhenAnyOfItsWildcardsMatches) {
  const std::vector<Text> kPictures = {U"*.GIF", U"*.JPG", U"*.JPEG"};
  const struct {
    Text name;
    std::vector<Text> wildcards;
    bool matches;
  } kCases[] = {
      {U"a.gif", kPictures, true},  {U"a.jpeg", kPictures, true}, {U"A.Jpg", kPictures, true},
      {U"a.png", kPictures, false}, {U"a.jpg", {}, false},        {U"a", {U"x*", U"*.*"}, true},
      {U"gif", kPictures, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Show(c.name));
    EXPECT_EQ(c.matches, MatchesAnyWildcard(c.name, c.wildcards));
  }
}

// The prefix is lower-cased and ends before the first * or ?. A closing .* is left out with its
// dot: beach.* gives beach, since the name beach matches too and would lie outside a range that
// begins with the dot.
TEST(Wildcard, LiteralPrefixBeginsEveryMatch) {
  const struct {
    Text pattern;
    Text prefix;
  } kCases[] = {
      {U"Beach*.*", U"beach"},    {U"*.*", U""},      {U"beach.*", U"beach"}, {U"ab?d*", U"ab"},
      {U"DOG1.GIF", U"dog1.gif"}, {U"x.y.*", U"x.y"},
  };
  const Text kNames[] = {U"beach",    U"Beach01.JPG", U"beach.txt", U"abcd",  U"abXdef",
                         U"dog1.gif", U"x.y",         U"x.y.z",     U"zebra", U"be"};
  for (const auto& c : kCases) {
    SCOPED_TRACE(Show(c.pattern));
    EXPECT_EQ(c.prefix, LiteralPrefix(c.pattern));
    // The prefix is what lets a listing serve a pattern by a range query, so
    // no matching name may fall outside it.
    for (const Text& name : kNames) {
      if (!MatchesWildcard(name, c.pattern)) continue;
      EXPECT_TRUE(LowerCased(name).starts_with(c.prefix)) << Show(name);
    }
  }
}

// A prefix-only pattern lets a listing take every name of its prefix
// unmatched, so it must match each of them.
TEST(Wildcard, APrefixOnlyPatternMatchesEveryNameOfItsPrefix) {
  // beach.* is not prefix-only, since beach1 begins with beach but does not match. DOG1.GIF is not
  // either: dog1.gifs shares its prefix and is a different name.
  const struct {
    Text pattern;
    bool prefix_only;
  } kCases[] = {
      {U"Beach*.*", true},    {U"*.*", true},       {U"*", true},      {U"x.y**", true},
      {U"beach.*", false},    {U"DOG1.GIF", false}, {U"ab?d*", false}, {U"a*b", false},
      {U"beach*.*.*", false}, {U".*", false},
  };
  const Text kNames[] = {U"beach",  U"Beach01.JPG", U"beach.txt", U"beach1",  U"x.y",
                         U"x.y3.z", U"dog1.gifs",   U"abXdef",    U".hidden", U"zebra"};
  for (const auto& c : kCases) {
    SCOPED_TRACE(Show(c.pattern));
    const WildcardPattern wildcard(c.pattern);
    EXPECT_EQ(c.prefix_only, wildcard.IsPrefixOnly());
    if (!wildcard.IsPrefixOnly()) continue;
    for (const Text& name : kNames) {
      // Compares both ways: a name with the prefix must match, and a name without it must not.
      EXPECT_EQ(LowerCased(name).starts_with(LiteralPrefix(c.pattern)), wildcard.Matches(name))
          << Show(name);
    }
  }
}

// Empty and blank pieces are dropped, so ;*.a;; ; gives one wildcard and an empty text gives none.
TEST(Wildcard, SplitsAListAtItsSemicolonsWithoutTheBlanks) {
  const struct {
    Text patterns;
    std::vector<Text> wildcards;
  } kCases[] = {
      {U"*.GIF;*.JPG; *.JPEG", {U"*.GIF", U"*.JPG", U"*.JPEG"}},
      {U"*.*", {U"*.*"}},
      {U"\t*.a \t;b c.*", {U"*.a", U"b c.*"}},  // a blank inside belongs to the pattern
      {U";*.a;; ;", {U"*.a"}},
      {U"", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Show(c.patterns));
    EXPECT_EQ(c.wildcards, SplitWildcardList(c.patterns));
  }
}

TEST(Wildcard, ListsByLowerCasedNameThenByExactName) {
  std::vector<Text> names = {U"b.jpg",  U"B.JPG",   U"a10.jpg", U"a.jpg",  U"A.jpg",
                             U"_x.jpg", U"Zed.jpg", U"Éb.jpg",  U"éa.jpg", U"a2.jpg"};
  std::sort(names.begin(), names.end(), ListsBefore);
  // Characters are compared, not numbers, so a10.jpg comes before a2.jpg. The exact name decides
  // only between names equal in lower case, which puts A.jpg before a.jpg but éa.jpg before
  // Éb.jpg.
  const std::vector<Text> expected = {U"_x.jpg", U"A.jpg", U"a.jpg",   U"a10.jpg", U"a2.jpg",
                                      U"B.JPG",  U"b.jpg", U"Zed.jpg", U"éa.jpg",  U"Éb.jpg"};
  EXPECT_EQ(expected, names);
  // A name must not come before itself, or std::sort could not use this order.
  EXPECT_FALSE(ListsBefore(U"a.jpg", U"a.jpg"));
  // The order is the keys' order, a name that begins another included.
  names.push_back(U"a.jpgx");
  for (const Text& a : names) {
    for (const Text& b : names) {
      EXPECT_EQ(ListingKeyOf(a) < ListingKeyOf(b), ListsBefore(a, b)) << Show(a) << " " << Show(b);
    }
  }
}

}  // namespace

}  // namespace quillmoor
