#include "core/root_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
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

// The length of the root an entry is found by, which begins the entry;
// nullopt for an entry without one.
std::optional<std::size_t> RootSizeOf(const Text& entry) {
  Text root = entry;
  if (!GetRootName(root)) return std::nullopt;
  return root.size();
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
  // The texts' memory goes too, so a table kept between runs holds none.
  for (int position = 1; position <= used_; ++position) entries_[position - 1] = Text();
  used_ = 0;
  last_raised_ = 0;
  by_root_.Clear();
  rootless_.clear();
}

bool RootList::AddRoot(const Text& root) {
  // The files of one root come one after another: the root raised last is
  // compared as memory, a few steps for the whole text.
  if (last_raised_ != 0) {
    const std::optional<std::u32string_view> last = RootAt(last_raised_);
    if (last && last->size() == root.size() &&
        std::memcmp(last->data(), root.data(), root.size() * sizeof(char32_t)) == 0 &&
        RaiseInPlace(last_raised_)) {
      return true;
    }
  }
  // The first entry visited, in position order, that matches the root or has
  // no root of its own decides, as a walk from position 1 would.
  constexpr int kNone = std::numeric_limits<int>::max();
  const int by_root = by_root_.First(root, [&](int at) { return RootAt(at) == root; });
  const int by_entry = FirstEntryEqualTo(root);
  const int match = std::min(by_root == 0 ? kNone : by_root, by_entry == 0 ? kNone : by_entry);
  const int rootless = rootless_.empty() ? kNone : *rootless_.begin();
  if (rootless < match) return false;

  if (match != kNone) {
    if (RaiseInPlace(match)) {
      // A match by the entry itself may lie past the first of its root.
      last_raised_ = match == by_root ? match : 0;
      return true;
    }
    last_raised_ = 0;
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

std::optional<std::u32string_view> RootList::RootAt(int position) const {
  const std::size_t size = root_sizes_[position - 1];
  if (size == kNoRoot) return std::nullopt;
  return std::u32string_view(At(position)).substr(0, size);
}

int RootList::FirstEntryEqualTo(const Text& root) const {
  // An entry equal to a root that is not numbered is that root's own, and
  // is found by its root: only a numbered one needs this look. Such an
  // entry's root is the root's, and one without a root is among the
  // rootless, which decide before it.
  if (!IsNumberedName(root)) return 0;
  Text own_root = root;
  if (!CutToRoot(own_root)) return 0;
  return by_root_.First(own_root, [&](int at) { return At(at) == root; });
}

bool RootList::RaiseInPlace(int position) {
  Text& entry = entries_[position - 1];
  const std::size_t root_size = root_sizes_[position - 1];
  if (root_size == kNoRoot || root_size == 0 || !IsNameLetter(entry[root_size - 1]) ||
      IsDigit(entry.front())) {
    return false;
  }
  // The first file after the one that named the root: its count is 2.
  if (entry.size() == root_size) {
    entry += U'2';
    return true;
  }
  constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
  std::int64_t count = 0;
  for (std::size_t at = root_size; at < entry.size(); ++at) {
    if (!IsDigit(entry[at])) return false;
    count = count * 10 + (entry[at] - U'0');
    if (count > kLargest) return false;
  }
  if (count == kLargest) return false;
  // The new count written over the old, in place: the entry keeps its room.
  std::array<char, 16> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), count + 1);
  entry.resize(root_size + static_cast<std::size_t>(written.ptr - digits.data()));
  std::copy(digits.data(), written.ptr, entry.begin() + static_cast<std::ptrdiff_t>(root_size));
  return true;
}

void RootList::Store(int position, const Text& entry) {
  Text& stored = entries_[position - 1];
  const std::optional<std::size_t> root_size = RootSizeOf(entry);
  std::optional<std::u32string_view> root;
  if (root_size) root = std::u32string_view(entry).substr(0, *root_size);
  // Raising a count keeps the root, and so its place in the index.
  const bool was_used = !stored.empty();
  const bool keeps_root = was_used && RootAt(position) == root;
  if (was_used) {
    if (!keeps_root) {
      if (const std::optional<std::u32string_view> old_root = RootAt(position)) {
        by_root_.Remove(*old_root, position);
      } else {
        rootless_.erase(position);
      }
    }
  }
  if (!keeps_root) {
    if (root) {
      by_root_.Add(*root, position);
    } else {
      rootless_.insert(position);
    }
  }
  stored = entry;
  root_sizes_[position - 1] = root_size.value_or(kNoRoot);
}

std::size_t RootList::PositionIndex::BucketOf(std::u32string_view text) {
  return std::hash<std::u32string_view>{}(text) & (kBuckets - 1);
}

void RootList::PositionIndex::Add(std::u32string_view text, int position) {
  int* link = &heads_[BucketOf(text)];
  while (*link != 0 && *link < position) link = &next_[*link];
  next_[position] = *link;
  *link = position;
}

void RootList::PositionIndex::Remove(std::u32string_view text, int position) {
  int* link = &heads_[BucketOf(text)];
  while (*link != 0 && *link != position) link = &next_[*link];
  if (*link == position) *link = next_[position];
  next_[position] = 0;
}

void RootList::PositionIndex::Clear() {
  heads_.fill(0);
  next_.fill(0);
}

}  // namespace quillmoor
