#include "core/run_plan.h"

#include <algorithm>

#include "core/name_rules.h"
#include "core/wildcard.h"

namespace quillmoor {

RunPlan PlanMoves(const Text& directory, const std::vector<Text>& listed,
                  std::vector<Text> sub_directories, bool upper_case) {
  RunPlan plan{directory, std::move(sub_directories), {}};
  // The listing order keeps every name that begins with a text, letter case
  // ignored, side by side, so each root looks only at its own stretch.
  std::vector<ListingKey> keys;
  keys.reserve(listed.size());
  for (const Text& name : listed) keys.push_back(ListingKeyOf(name));
  std::vector<bool> taken(listed.size(), false);

  for (std::size_t position = 0; position < plan.sub_directories.size(); ++position) {
    const Text& root = plan.sub_directories[position];
    const Text pattern = root + U"*.*";
    const Text prefix = LiteralPrefix(pattern);
    for (auto it = std::lower_bound(keys.begin(), keys.end(), ListingKey{prefix, Text()});
         it != keys.end() && it->first.starts_with(prefix); ++it) {
      const std::size_t index = static_cast<std::size_t>(it - keys.begin());
      if (taken[index] || !MatchesWildcard(listed[index], pattern)) continue;
      const Text name = CapitalizeName(listed[index], upper_case).value_or(listed[index]);
      if (!IsRootMember(name, root)) continue;
      taken[index] = true;
      plan.moves.push_back({position, listed[index], name});
    }
  }
  return plan;
}

}  // namespace quillmoor
