#include "core/run_plan.h"

#include <algorithm>

#include "core/letter_case.h"
#include "core/name_rules.h"
#include "core/wildcard.h"

namespace quillmoor {

namespace {

// Whether the name mapped to lower case comes before the lower-case text
// `lower`, and whether it begins with it, as LowerCased(name) would compare,
// without making that text.
bool LowerBefore(const Text& name, const Text& lower) {
  const std::size_t common = std::min(name.size(), lower.size());
  for (std::size_t i = 0; i < common; ++i) {
    const char32_t c = LowerOf(name[i]);
    if (c != lower[i]) return c < lower[i];
  }
  return name.size() < lower.size();
}

bool LowerBegins(const Text& name, const Text& lower) {
  return name.size() >= lower.size() &&
         std::equal(lower.begin(), lower.end(), name.begin(),
                    [](char32_t l, char32_t c) { return LowerOf(c) == l; });
}

}  // namespace

RunPlan PlanMoves(const Text& directory, const std::vector<Text>& listed,
                  std::vector<Text> sub_directories, bool upper_case) {
  RunPlan plan{directory, std::move(sub_directories), {}};
  // The listing order keeps every name that begins with a text, letter case
  // ignored, side by side, so each root looks only at its own stretch. The
  // names are mapped to lower case as they are compared, never kept twice.
  std::vector<bool> taken(listed.size(), false);

  for (std::size_t position = 0; position < plan.sub_directories.size(); ++position) {
    const Text& root = plan.sub_directories[position];
    const Text pattern = root + U"*.*";
    const WildcardPattern wildcard(pattern);
    const Text prefix = LiteralPrefix(pattern);
    for (auto it =
             std::partition_point(listed.begin(), listed.end(),
                                  [&](const Text& name) { return LowerBefore(name, prefix); });
         it != listed.end() && LowerBegins(*it, prefix); ++it) {
      const std::size_t index = static_cast<std::size_t>(it - listed.begin());
      if (taken[index] || !wildcard.Matches(*it)) continue;
      const Text name = CapitalizeName(*it, upper_case).value_or(*it);
      if (!IsRootMember(name, root)) continue;
      taken[index] = true;
      plan.moves.push_back({position, *it, name});
    }
  }
  return plan;
}

}  // namespace quillmoor
