#include "core/wildcard.h"

#include <algorithm>
#include <string_view>

#include "core/letter_case.h"

namespace quillmoor {

namespace {

constexpr std::u32string_view kAnyExtension = U".*";

// Greedy matching that, on a mismatch, lets the last star swallow one more
// character; linear for the patterns a run forms, never exponential. The
// pattern is in lower case already; the name is mapped as it is read.
bool MatchesLower(std::u32string_view name, std::u32string_view lower_pattern) {
  constexpr std::size_t kNoStar = std::u32string_view::npos;
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t star = kNoStar;
  std::size_t star_name = 0;
  while (n < name.size()) {
    if (p < lower_pattern.size() && lower_pattern[p] == U'*') {
      star = p++;
      star_name = n;
    } else if (p < lower_pattern.size() &&
               (lower_pattern[p] == U'?' || lower_pattern[p] == LowerOf(name[n]))) {
      ++p;
      ++n;
    } else if (star != kNoStar) {
      p = star + 1;
      n = ++star_name;
    } else {
      return false;
    }
  }
  while (p < lower_pattern.size() && lower_pattern[p] == U'*') ++p;
  return p == lower_pattern.size();
}

}  // namespace

WildcardPattern::WildcardPattern(const Text& pattern) : lower_(LowerCased(pattern)) {
  std::u32string_view rest = lower_;
  if (rest.ends_with(kAnyExtension)) rest.remove_suffix(kAnyExtension.size());
  rest.remove_prefix(std::min(rest.find_first_of(U"*?"), rest.size()));
  // At least one star: neither "beach.*" nor "dog.gif" takes every name that
  // begins with it.
  prefix_only_ = !rest.empty() && rest.find_first_not_of(U'*') == std::u32string_view::npos;
}

bool WildcardPattern::Matches(std::u32string_view name) const {
  const std::u32string_view pattern = lower_;
  if (MatchesLower(name, pattern)) return true;
  if (!pattern.ends_with(kAnyExtension)) return false;
  const std::u32string_view without_extension =
      pattern.substr(0, pattern.size() - kAnyExtension.size());
  // A star before the ".*" already takes any dots, so "x.y*.*" stands for
  // "x.y*" and matches "x.y3"; "readme.*" only adds the name with no dot.
  if (!without_extension.ends_with(U'*') && name.find(U'.') != std::u32string_view::npos) {
    return false;
  }
  return MatchesLower(name, without_extension);
}

bool MatchesWildcard(const Text& name, const Text& pattern) {
  return WildcardPattern(pattern).Matches(name);
}

bool MatchesAnyWildcard(const Text& name, const std::vector<Text>& wildcards) {
  const std::vector<WildcardPattern> patterns(wildcards.begin(), wildcards.end());
  return MatchesAnyWildcard(name, patterns);
}

bool MatchesAnyWildcard(std::u32string_view name, std::span<const WildcardPattern> wildcards) {
  for (const WildcardPattern& wildcard : wildcards) {
    if (wildcard.Matches(name)) return true;
  }
  return false;
}

std::vector<Text> SplitWildcardList(const Text& patterns) {
  constexpr std::u32string_view kBlanks = U" \t";
  std::vector<Text> wildcards;
  std::u32string_view rest = patterns;
  while (true) {
    const std::size_t end = rest.find(U';');
    const std::u32string_view wildcard = rest.substr(0, end);
    const std::size_t first = wildcard.find_first_not_of(kBlanks);
    if (first != std::u32string_view::npos) {
      const std::size_t last = wildcard.find_last_not_of(kBlanks);
      wildcards.emplace_back(wildcard.substr(first, last + 1 - first));
    }
    if (end == std::u32string_view::npos) return wildcards;
    rest.remove_prefix(end + 1);
  }
}

Text LiteralPrefix(const Text& pattern) {
  std::u32string_view literal = pattern;
  // A name without a dot may match without the trailing ".*", so the dot
  // is no part of what every match begins with.
  if (literal.ends_with(kAnyExtension)) literal.remove_suffix(kAnyExtension.size());
  literal = literal.substr(0, literal.find_first_of(U"*?"));
  return LowerCased(Text(literal));
}

ListingKey ListingKeyOf(const Text& name) { return {LowerCased(name), name}; }

bool ListsBefore(const Text& a, const Text& b) {
  // As the keys compare, without making them: a run asks this for each move.
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < common; ++k) {
    const char32_t lower_a = LowerOf(a[k]);
    const char32_t lower_b = LowerOf(b[k]);
    if (lower_a != lower_b) return lower_a < lower_b;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace quillmoor
