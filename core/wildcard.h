#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text.h"

namespace quillmoor {

/// A wildcard pattern, letter case ignored: "*" stands for any run of
/// characters (none included), "?" for one character, and a pattern ending in
/// ".*" also matches names without a dot. A pattern ending in "*.*" matches as
/// if it ended in "*", so a root followed by "*.*" matches every name that
/// begins with the root, whatever dots either holds. Mapped to lower case
/// once, so that matching many names costs no copy of either.
///   "beach*.*": "Beach01.JPG" => true   "*.*": "readme" => true
///   "x.y*.*": "x.y3" => true   "readme.*": "readme2.txt" => false
///   "*.JPG": "a.gif" => false
class WildcardPattern {
 public:
  explicit WildcardPattern(const Text& pattern);

  [[nodiscard]] bool Matches(std::u32string_view name) const;

  /// Whether the pattern is its literal prefix followed by stars alone, and
  /// perhaps a last ".*": then every name that begins with the prefix
  /// (LiteralPrefix) matches, and a listing that gives only such names need
  /// not match each one.
  ///   "beach*.*" => true   "*.*" => true   "*" => true   "beach.*" => false
  ///   "a*b" => false   "DOG1.GIF" => false
  [[nodiscard]] bool IsPrefixOnly() const { return prefix_only_; }

 private:
  Text lower_;
  bool prefix_only_ = false;
};

/// Whether a name matches a wildcard pattern (see WildcardPattern).
[[nodiscard]] bool MatchesWildcard(const Text& name, const Text& pattern);

/// Whether a name matches at least one of the wildcards; never when there
/// are none.
///   ("a.JPG", {"*.gif", "*.jpg"}) => true   ("a.png", {"*.gif", "*.jpg"}) => false
///   ("a.jpg", {}) => false
[[nodiscard]] bool MatchesAnyWildcard(const Text& name, const std::vector<Text>& wildcards);
/// The same for patterns mapped to lower case once, for many names.
[[nodiscard]] bool MatchesAnyWildcard(std::u32string_view name,
                                      std::span<const WildcardPattern> wildcards);

/// The wildcards of a semicolon-separated list, each without the blanks
/// (spaces, tabs) around it; empty ones are dropped. The blank before the last
/// picture pattern is typing, not part of it, so .jpeg files are listed.
///   "*.GIF;*.JPG; *.JPEG" => {"*.GIF", "*.JPG", "*.JPEG"}   " ; " => {}
[[nodiscard]] std::vector<Text> SplitWildcardList(const Text& patterns);

/// The characters of the pattern before its first wildcard, mapped to lower
/// case: every matching name, mapped to lower case, begins with it.
///   "Beach*.*" => "beach"   "*.*" => ""
[[nodiscard]] Text LiteralPrefix(const Text& pattern);

/// A name keyed for the listing order: the name mapped to lower case, then
/// the name itself. Keys compare in the listing order, so the names that
/// begin with one text, letter case ignored, sit side by side.
using ListingKey = std::pair<Text, Text>;
[[nodiscard]] ListingKey ListingKeyOf(const Text& name);

/// The listing order: by the name mapped to lower case, ties by the exact
/// name.
[[nodiscard]] bool ListsBefore(const Text& a, const Text& b);

}  // namespace quillmoor
