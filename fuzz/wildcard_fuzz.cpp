// Wildcard matching against a plain recursive matcher, and what the listing
// takes from a pattern: its literal prefix and the split of a pattern list.

#include <vector>

#include "core/letter_case.h"
#include "core/wildcard.h"
#include "fuzz/fuzz_input.h"

namespace quillmoor::fuzz {
namespace {

// matches[i][j]: the first i characters of the name match the first j of
// the pattern.
bool Plain(std::u32string_view name, std::u32string_view pattern) {
  std::vector<std::vector<bool>> matches(name.size() + 1,
                                         std::vector<bool>(pattern.size() + 1, false));
  matches[0][0] = true;
  for (std::size_t j = 1; j <= pattern.size(); ++j) {
    matches[0][j] = matches[0][j - 1] && pattern[j - 1] == U'*';
  }
  for (std::size_t i = 1; i <= name.size(); ++i) {
    for (std::size_t j = 1; j <= pattern.size(); ++j) {
      const char32_t p = pattern[j - 1];
      matches[i][j] = p == U'*' ? matches[i - 1][j] || matches[i][j - 1]
                                : matches[i - 1][j - 1] && (p == U'?' || p == name[i - 1]);
    }
  }
  return matches[name.size()][pattern.size()];
}

// A trailing ".*" may also be left out: for a name without a dot, and for
// any name when a star stands before it.
bool Expected(const Text& name, const Text& pattern) {
  const Text lower_name = LowerCased(name);
  const Text lower_pattern = LowerCased(pattern);
  if (Plain(lower_name, lower_pattern)) return true;
  if (!lower_pattern.ends_with(U".*")) return false;
  const std::u32string_view shorter =
      std::u32string_view(lower_pattern).substr(0, lower_pattern.size() - 2);
  return (shorter.ends_with(U'*') || lower_name.find(U'.') == Text::npos) &&
         Plain(lower_name, shorter);
}

// A root followed by "*.*" lists exactly the names that begin with the root,
// letter case ignored, whatever dots either holds.
void CheckRootPattern(const Text& name, const Text& root) {
  if (root.find_first_of(U"*?") != Text::npos) return;
  Require(MatchesWildcard(name, root + U"*.*") == LowerCased(name).starts_with(LowerCased(root)),
          "a root followed by *.* matches the names that begin with it", name + U"|" + root);
}

void CheckSplit(const Text& list) {
  for (const Text& wildcard : SplitWildcardList(list)) {
    Require(!wildcard.empty() && wildcard.find(U';') == Text::npos,
            "a split wildcard is not empty and holds no separator", list);
    Require(wildcard.front() != U' ' && wildcard.front() != U'\t' && wildcard.back() != U' ' &&
                wildcard.back() != U'\t',
            "a split wildcard has no blanks around it", list);
    Require(list.find(wildcard) != Text::npos, "a split wildcard stands in the list", list);
  }
}

}  // namespace
}  // namespace quillmoor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmoor;
  using namespace quillmoor::fuzz;
  FuzzedDataProvider input(data, size);
  const Text name = SomeText(input, 16);
  const Text pattern = SomeText(input, 10);
  const bool matched = MatchesWildcard(name, pattern);
  Require(matched == Expected(name, pattern), "matching agrees with the plain matcher",
          name + U"|" + pattern);
  if (matched) {
    Require(LowerCased(name).starts_with(LiteralPrefix(pattern)),
            "every match begins with the literal prefix", name + U"|" + pattern);
  }
  if (WildcardPattern(pattern).IsPrefixOnly()) {
    Require(matched == LowerCased(name).starts_with(LiteralPrefix(pattern)),
            "a prefix-only pattern matches every name of its prefix", name + U"|" + pattern);
  }
  CheckRootPattern(name, pattern);
  CheckSplit(pattern + U";" + name);
  return 0;
}
