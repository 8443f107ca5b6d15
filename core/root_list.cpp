#include "core/root_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "core/name_rules.h"
#include "core/number_text.h"

namespace quillmoor {

namespace {

// The count digits of an entry as a signed 32-bit integer; fails when they do
// not fit.
std::optional<std::int32_t> CountValue(const Text& digits) {
  std::string ascii(digits.begin(), digits.end());  // only '0'..'9'
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
  return value;
}

// The root an entry is found by; nullopt for an entry without one.
std::optional<Text> RootOf(const Text& entry) {
  Text root = entry;
  return GetRootName(root);
}

// Moves `position` in the index from the key `from` to the key `to`, or only
// takes it away when `to` is nullopt. A key held by this position alone is
// re-keyed in place, so a count raised costs no allocation.
void Reindex(std::unordered_map<Text, std::set<int>>& index, const Text& from,
             const std::optional<Text>& to, int position) {
  auto node = index.extract(from);
  if (node.empty()) {
    if (to) index[*to].insert(position);
    return;
  }
  if (node.mapped().size() > 1) {
    node.mapped().erase(position);
    index.insert(std::move(node));
    if (to) index[*to].insert(position);
    return;
  }
  if (!to) return;
  if (const auto existing = index.find(*to); existing != index.end()) {
    existing->second.insert(position);
    return;
  }
  node.key() = *to;
  index.insert(std::move(node));
}

int SmallestOf(const std::unordered_map<Text, std::set<int>>& index, const Text& key) {
  const auto found = index.find(key);
  if (found == index.end() || found->second.empty()) return std::numeric_limits<int>::max();
  return *found->second.begin();
}

}  // namespace

std::optional<Text> IncOrReturnRootCount(const Text& entry, const Text& mode,
                                         const MessageSink& say) {
  if (entry.empty() || IsDigit(entry.front())) return entry;

  // The count digits are the run of digits at the end; the first character
  // is no digit, so the walk stops inside the entry.
  std::size_t first_digit = entry.size();
  while (IsDigit(entry[first_digit - 1])) --first_digit;
  const Text digits = entry.substr(first_digit);

  if (mode == U"I") {
    if (digits.empty()) return entry + U"2";
    const std::optional<std::int32_t> count = CountValue(digits);
    if (!count || *count == std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    Text root = entry;
    if (!GetRootName(root)) return std::nullopt;
    return root + NumberText(*count + 1);
  }
  if (mode == U"R") {
    if (digits.empty()) return NumberText(1);
    return NumberText(LeadingValue(digits));
  }
  if (say) say(RunMessage::NeitherIorR);
  return Text();
}

void RootList::Empty() {
  for (int position = 1; position <= used_; ++position) entries_[position - 1].clear();
  used_ = 0;
  by_root_.clear();
  by_entry_.clear();
  rootless_.clear();
}

bool RootList::AddRoot(const Text& root) {
  // The first entry visited, in position order, that matches the root or has
  // no root of its own decides, as a walk from position 1 would.
  const int match = std::min(SmallestOf(by_root_, root), SmallestOf(by_entry_, root));
  const int rootless = rootless_.empty() ? std::numeric_limits<int>::max() : *rootless_.begin();
  if (rootless < match) return false;

  if (match != std::numeric_limits<int>::max()) {
    const std::optional<Text> raised = IncOrReturnRootCount(At(match), U"I", nullptr);
    if (!raised) return false;
    Store(match, *raised);
    return true;
  }
  // The empty text would be stored at the first free position, which then
  // stays free: nothing changes.
  if (root.empty()) return used_ < kSize;
  if (used_ == kSize) return false;
  ++used_;
  Store(used_, root);
  return true;
}

void RootList::Store(int position, const Text& entry) {
  Text& stored = entries_[position - 1];
  const std::optional<Text> root = RootOf(entry);
  if (!stored.empty()) {
    const std::optional<Text> old_root = RootOf(stored);
    Reindex(by_entry_, stored, entry, position);
    stored = entry;
    // Raising a count keeps the root, and so its place in the index.
    if (old_root == root) return;
    if (old_root) {
      Reindex(by_root_, *old_root, std::nullopt, position);
    } else {
      rootless_.erase(position);
    }
  } else {
    stored = entry;
    by_entry_[entry].insert(position);
  }
  if (root) {
    by_root_[*root].insert(position);
  } else {
    rootless_.insert(position);
  }
}

}  // namespace quillmoor
