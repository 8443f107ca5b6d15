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

PlannedMoves::PlannedMoves(std::initializer_list<PlannedMove> moves) {
  for (const PlannedMove& move : moves) Add(move.sub_directory, move.name, move.new_name);
}

void PlannedMoves::Add(std::size_t sub_directory, std::u32string_view name,
                       std::u32string_view new_name) {
  sub_directories_.push_back(static_cast<std::uint32_t>(sub_directory));
  names_.push_back(name);
  new_names_.push_back(new_name);
}

void PlannedMoves::Add(std::size_t sub_directory, const PackedTexts& names, std::size_t place,
                       std::u32string_view new_name) {
  sub_directories_.push_back(static_cast<std::uint32_t>(sub_directory));
  names_.push_back(names, place);
  new_names_.push_back(new_name);
}

PlannedMove PlannedMoves::operator[](std::size_t place) const {
  PlannedMove move;
  CopyTo(place, move);
  return move;
}

void PlannedMoves::CopyTo(std::size_t place, PlannedMove& move) const {
  move.sub_directory = sub_directories_[place];
  names_.CopyTo(place, move.name);
  new_names_.CopyTo(place, move.new_name);
}

RunPlan PlanMoves(const Text& directory, const PackedTexts& listed,
                  std::vector<Text> sub_directories, bool upper_case) {
  RunPlan plan{directory, std::move(sub_directories), {}};
  // The listing order keeps every name that begins with a text, letter case
  // ignored, side by side, so each root looks only at its own stretch. The
  // names are mapped to lower case as they are compared, never kept twice.
  std::vector<bool> taken(listed.size(), false);
  // One text for every name looked at, and one for its new form.
  Text name;
  Text new_name;

  for (std::size_t position = 0; position < plan.sub_directories.size(); ++position) {
    const Text& root = plan.sub_directories[position];
    const Text pattern = root + U"*.*";
    const WildcardPattern wildcard(pattern);
    const Text prefix = LiteralPrefix(pattern);
    // Most often every name with the prefix matches, and none need be tried.
    const bool prefix_only = wildcard.IsPrefixOnly();
    std::size_t first = 0;
    for (std::size_t count = listed.size(); count > 0;) {
      const std::size_t half = count / 2;
      listed.CopyTo(first + half, name);
      if (LowerBefore(name, prefix)) {
        first += half + 1;
        count -= half + 1;
      } else {
        count = half;
      }
    }
    for (std::size_t index = first; index < listed.size(); ++index) {
      listed.CopyTo(index, name);
      if (!LowerBegins(name, prefix)) break;
      if (taken[index] || (!prefix_only && !wildcard.Matches(name))) continue;
      CapitalizeInto(name, upper_case, new_name);
      if (!IsRootMember(new_name, root)) continue;
      taken[index] = true;
      plan.moves.Add(position, listed, index, new_name);
    }
  }
  return plan;
}

}  // namespace quillmoor
