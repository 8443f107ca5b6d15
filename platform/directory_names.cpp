#include "platform/directory_names.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

#include "core/dos_path.h"
#include "core/entry_path.h"
#include "core/host_text.h"
#include "core/letter_case.h"

namespace quillmoor {

namespace {

// Codes beyond Unicode cannot name a file, but a key may hold one; they get
// a lead byte of their own, above every other, so no two codes share a form.
constexpr unsigned char kBeyondUnicode = 0xFF;

void AppendCode(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);  // most names are plain ASCII: no call
    return;
  }
  if (code < 0x110000) {
    AppendUtf8Code(out, code);
    return;
  }
  out += static_cast<char>(kBeyondUnicode);
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((code >> shift) & 0xFF);
}

std::string EncodedText(const Text& text) {
  // Most names are plain ASCII: narrowed in one go.
  std::string out(text.size(), '\0');
  char32_t any_bits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out[i] = static_cast<char>(text[i]);
    any_bits |= text[i];
  }
  if (any_bits < 0x80) return out;
  out.clear();
  for (const char32_t code : text) AppendCode(out, code);
  return out;
}

// The reverse of EncodedText, for bytes it wrote, into `text`.
void DecodeInto(std::string_view bytes, Text& text) {
  // Most names are plain ASCII: widened in one go.
  text.resize(bytes.size());
  unsigned char any_bits = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    text[i] = byte;
    any_bits |= byte;
  }
  if (any_bits < 0x80) return;
  text.clear();
  for (std::size_t i = 0; i < bytes.size();) {
    const auto at = [&](std::size_t k) -> char32_t {
      return static_cast<unsigned char>(bytes[i + k]);
    };
    const char32_t lead = at(0);
    char32_t code = lead;
    std::size_t length = 1;
    if (lead == kBeyondUnicode) {
      code = at(1) << 24 | at(2) << 16 | at(3) << 8 | at(4);
      length = 5;
    } else if (lead >= 0xF0) {
      code = (lead & 0x07) << 18 | (at(1) & 0x3F) << 12 | (at(2) & 0x3F) << 6 | (at(3) & 0x3F);
      length = 4;
    } else if (lead >= 0xE0) {
      code = (lead & 0x0F) << 12 | (at(1) & 0x3F) << 6 | (at(2) & 0x3F);
      length = 3;
    } else if (lead >= 0x80) {
      code = (lead & 0x1F) << 6 | (at(1) & 0x3F);
      length = 2;
    }
    text += code;
    i += length;
  }
}

Text DecodedText(std::string_view bytes) {
  Text text;
  text.reserve(bytes.size());
  DecodeInto(bytes, text);
  return text;
}

}  // namespace

std::uint64_t DirectoryNames::HeadOf(std::string_view lower) {
  // Padded with zeros: a head that differs orders as the whole forms do,
  // and equal heads leave the order to the forms. The first byte is the
  // highest.
  std::array<unsigned char, sizeof(std::uint64_t)> bytes{};
  // An empty name may have no bytes at all to copy from.
  if (!lower.empty()) std::memcpy(bytes.data(), lower.data(), std::min(lower.size(), bytes.size()));
  std::uint64_t head = 0;
  for (const unsigned char byte : bytes) head = head << 8 | byte;
  return head;
}

DirectoryNames::Viewed DirectoryNames::ViewOf(const Encoded& key) {
  return {key.lower, key.name, HeadOf(key.lower)};
}

DirectoryNames::Viewed DirectoryNames::ViewOf(const Key& key) {
  return {key.lower_, key.name_, key.head_};
}

DirectoryNames::Key::Key(const ListingKey& key)
    : lower_(EncodedText(key.first)),
      name_(EncodedText(key.second)),
      head_(HeadOf(lower_)),
      listed_(IsListedName(key.second)) {}

void DirectoryNames::Key::Assign(const Text& name) {
  // Most names are plain ASCII: both forms are written in one pass that
  // finds whether all were, and only a name that was not is written again.
  lower_.resize(name.size());
  name_.resize(name.size());
  char32_t bits = 0;
  for (std::size_t k = 0; k < name.size(); ++k) {
    const char32_t c = name[k];
    bits |= c;
    name_[k] = static_cast<char>(c);
    lower_[k] = static_cast<char>(c + (static_cast<char32_t>(c - U'A' < 26) << 5));
  }
  if (bits >= 0x80) {
    lower_ = EncodedText(LowerCased(name));
    name_ = EncodedText(name);
  }
  head_ = HeadOf(lower_);
  listed_ = IsListedName(name);
}

DirectoryNames::Viewed DirectoryNames::View(const Slot& slot) const {
  const std::string_view lower(bytes_.data() + slot.offset, slot.lower_size);
  if (slot.own_size == 0) return {lower, lower, slot.head};
  return {lower, std::string_view(bytes_.data() + slot.offset + slot.lower_size, slot.own_size),
          slot.head};
}

bool DirectoryNames::Before(const Slot& slot, const Viewed& key) const {
  if (slot.head != key.head) return slot.head < key.head;
  const Viewed viewed = View(slot);
  // Most names of one head differ in their lower-case forms: one look.
  if (const int order = viewed.lower.compare(key.lower); order != 0) return order < 0;
  return viewed.name < key.name;
}

DirectoryNames::Slot DirectoryNames::Stored(const Viewed& key, EntryKind kind, bool listed) {
  Slot slot;
  slot.head = key.head;
  slot.offset = static_cast<std::uint32_t>(bytes_.size());
  slot.kind = kind;
  slot.listed = listed;
  slot.lower_size = static_cast<std::uint32_t>(key.lower.size());
  bytes_ += key.lower;
  if (key.name != key.lower) {
    bytes_ += key.name;
    slot.own_size = static_cast<std::uint32_t>(key.name.size());
  }
  return slot;
}

DirectoryNames::Encoded DirectoryNames::EncodedKey(const ListingKey& key) {
  return {EncodedText(key.first), EncodedText(key.second)};
}

template <class Slots>
auto DirectoryNames::LowerBound(Slots& slots, const Viewed& key) const {
  return std::lower_bound(slots.begin(), slots.end(), key,
                          [this](const Slot& slot, const Viewed& k) { return Before(slot, k); });
}

bool DirectoryNames::Holds(const Slot& slot, const Viewed& key) const {
  const Viewed held = View(slot);
  return held.lower == key.lower && held.name == key.name;
}

template <class Slots>
auto* DirectoryNames::Exact(Slots& slots, const Viewed& key) const {
  const auto it = LowerBound(slots, key);
  using Pointer = decltype(&*it);
  if (it == slots.end()) return Pointer{nullptr};
  return Holds(*it, key) ? &*it : Pointer{nullptr};
}

template <class Visit>
void DirectoryNames::VisitLower(std::string_view lower, bool whole, const Visit& visit) const {
  const auto first = [&](const std::vector<Slot>& slots) {
    return LowerBound(slots, Viewed{lower, {}, HeadOf(lower)});
  };
  const auto within = [&](const Slot& slot) {
    const std::string_view own_lower = View(slot).lower;
    return whole ? own_lower == lower : own_lower.starts_with(lower);
  };
  auto old_it = first(slots_);
  auto new_it = first(recent_);
  // Both lists are sorted and share no name: they are merged as they are
  // walked.
  for (;;) {
    const bool old_left = old_it != slots_.end() && within(*old_it);
    const bool new_left = new_it != recent_.end() && within(*new_it);
    if (!old_left && !new_left) return;
    if (old_left && (!new_left || Before(*old_it, View(*new_it)))) {
      if (!old_it->removed) visit(*old_it);
      ++old_it;
    } else {
      visit(*new_it);
      ++new_it;
    }
  }
}

Result<EntryKind> DirectoryNames::FindSlot(const Viewed& wanted, std::string_view& name) const {
  const Slot* exact = Exact(slots_, wanted);
  if (exact != nullptr && !exact->removed) found_ = static_cast<std::size_t>(exact - slots_.data());
  if (exact == nullptr || exact->removed) exact = Exact(recent_, wanted);
  if (exact != nullptr && !exact->removed) {
    name = View(*exact).name;
    return exact->kind;
  }
  const Slot* only = nullptr;
  int matches = 0;
  VisitLower(wanted.lower, true, [&](const Slot& slot) {
    ++matches;
    only = &slot;
  });
  if (matches == 0) return Failure{FsStatus::NotFound};
  if (matches > 1) return Failure{FsStatus::Ambiguous};
  name = View(*only).name;
  return only->kind;
}

Result<DirectoryNames::Entry> DirectoryNames::Find(const ListingKey& key) const {
  const Encoded encoded = EncodedKey(key);
  std::string_view name;
  const Result<EntryKind> kind = FindSlot(ViewOf(encoded), name);
  if (!kind.Ok()) return kind.Fault();
  return Entry{DecodedText(name), *kind};
}

Result<EntryKind> DirectoryNames::FindInto(const Key& key, Text& name) const {
  std::string_view stored;
  const Result<EntryKind> kind = FindSlot(ViewOf(key), stored);
  if (kind.Ok()) DecodeInto(stored, name);
  return kind;
}

bool DirectoryNames::HasLower(std::string_view lower) const {
  bool found = false;
  VisitLower(lower, true, [&](const Slot&) { found = true; });
  return found;
}

bool DirectoryNames::HasIgnoringCase(const ListingKey& key) const {
  return HasLower(EncodedText(key.first));
}

bool DirectoryNames::HasIgnoringCase(const Key& key) const { return HasLower(key.lower_); }

bool DirectoryNames::HasExact(const Viewed& wanted) const {
  const Slot* old = Exact(slots_, wanted);
  return (old != nullptr && !old->removed) || Exact(recent_, wanted) != nullptr;
}

bool DirectoryNames::HasExactly(const ListingKey& key) const {
  const Encoded encoded = EncodedKey(key);
  return HasExact(ViewOf(encoded));
}

bool DirectoryNames::HasExactly(const Key& key) const { return HasExact(ViewOf(key)); }

void DirectoryNames::AddViewed(const Viewed& added, bool listed, EntryKind kind) {
  if (Slot* old = Exact(slots_, added)) {
    removed_ -= old->removed ? 1 : 0;
    old->removed = false;
    old->kind = kind;
    return;
  }
  if (Slot* recent = Exact(recent_, added)) {
    recent->kind = kind;
    return;
  }
  recent_.insert(LowerBound(recent_, added), Stored(added, kind, listed));
  // A share of the whole, so that packing costs each added name a few slots.
  constexpr std::size_t kFewRecent = 64;
  if (recent_.size() > kFewRecent + slots_.size() / 16) Pack();
}

void DirectoryNames::Add(const ListingKey& key, EntryKind kind) {
  const Encoded encoded = EncodedKey(key);
  AddViewed(ViewOf(encoded), IsListedName(key.second), kind);
}

void DirectoryNames::Add(const Key& key, EntryKind kind) {
  AddViewed(ViewOf(key), key.listed_, kind);
}

void DirectoryNames::RemoveViewed(const Viewed& gone) {
  Slot* old =
      found_ < slots_.size() && Holds(slots_[found_], gone) ? &slots_[found_] : Exact(slots_, gone);
  if (old != nullptr && !old->removed) {
    old->removed = true;
    if (++removed_ > slots_.size() / 2) Pack();
    return;
  }
  if (Slot* added = Exact(recent_, gone)) recent_.erase(recent_.begin() + (added - recent_.data()));
}

void DirectoryNames::Remove(const ListingKey& key) {
  const Encoded encoded = EncodedKey(key);
  RemoveViewed(ViewOf(encoded));
}

void DirectoryNames::Remove(const Key& key) { RemoveViewed(ViewOf(key)); }

void DirectoryNames::Clear() {
  bytes_.clear();
  slots_.clear();
  recent_.clear();
  removed_ = 0;
  run_ends_.clear();
}

void DirectoryNames::VisitWithPrefix(
    const Text& lower_prefix, EntryKind kind,
    const std::function<void(const Text& name, std::string_view stored)>& visit) const {
  Text name;  // one text for every name visited
  VisitLower(EncodedText(lower_prefix), false, [&](const Slot& slot) {
    if (slot.kind != kind) return;
    const std::string_view stored = View(slot).name;
    DecodeInto(stored, name);
    visit(name, stored);
  });
}

void DirectoryNames::AppendListedStored(const Text& lower_prefix, EntryKind kind,
                                        std::string& stored,
                                        std::vector<std::uint32_t>& ends) const {
  const std::string lower = EncodedText(lower_prefix);
  const auto keep = [&](const Slot& slot) {
    if (slot.kind != kind || !slot.listed) return;
    stored += View(slot).name;
    ends.push_back(static_cast<std::uint32_t>(stored.size()));
  };
  if (!recent_.empty()) {
    VisitLower(lower, false, keep);
    return;
  }
  // Nothing added since the names were packed: the names with the prefix
  // are one part of the sorted slots, found at once instead of name by name.
  const auto begin = LowerBound(slots_, Viewed{lower, {}, HeadOf(lower)});
  const auto end = std::partition_point(
      begin, slots_.end(), [&](const Slot& slot) { return View(slot).lower.starts_with(lower); });
  for (auto it = begin; it != end; ++it) {
    if (!it->removed) keep(*it);
  }
}

void DirectoryNames::NameInto(std::string_view stored, Text& name) { DecodeInto(stored, name); }

void DirectoryNames::Reserve(std::size_t directory_size) {
  // Each entry takes a dozen bytes of the directory at the least, and its
  // name seldom more than its entry does; room set aside costs no memory
  // until it is used. A size past any real directory's is no guide.
  constexpr std::size_t kSmallestEntry = 12;
  constexpr std::size_t kLargestGuide = std::size_t{64} << 20;
  if (directory_size > kLargestGuide) return;
  slots_.reserve(directory_size / kSmallestEntry);
  bytes_.reserve(directory_size);
}

namespace {

// What a host byte is in a name, at one look: its lower-case form in the
// low byte, and in the high one whether it is an upper-case letter, a
// character no listed name holds, or part of a character beyond ASCII.
constexpr std::uint16_t kUpperByte = 0x100;
constexpr std::uint16_t kForbiddenByte = 0x200;
constexpr std::uint16_t kBeyondAsciiByte = 0x400;
constexpr std::array<std::uint16_t, 256> kHostBytes = [] {
  std::array<std::uint16_t, 256> bytes{};
  for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
    const bool upper = byte >= 'A' && byte <= 'Z';
    bytes[byte] = static_cast<std::uint16_t>(
        (upper ? byte + ('a' - 'A') : byte) | (upper ? kUpperByte : 0) |
        (IsForbiddenInName(static_cast<char32_t>(byte)) ? kForbiddenByte : 0) |
        (byte >= 0x80 ? kBeyondAsciiByte : 0));
  }
  return bytes;
}();

}  // namespace

void DirectoryNames::AppendRead(std::string_view host_name, EntryKind kind) {
  // Most names are ASCII, whose lower case is made in place, in the same
  // pass that finds whether the name is ASCII at all and may be listed,
  // without a branch.
  const std::size_t offset = bytes_.size();
  const std::size_t size = host_name.size();
  bytes_.resize(offset + size);
  char* const lower = bytes_.data() + offset;
  std::uint16_t seen = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint16_t byte = kHostBytes[static_cast<unsigned char>(host_name[i])];
    lower[i] = static_cast<char>(byte & 0xFF);
    seen |= byte;
  }
  if ((seen & kBeyondAsciiByte) != 0) {
    bytes_.resize(offset);
    const Text name = FromHostBytes(host_name);
    const Encoded encoded = EncodedKey({LowerCased(name), name});
    slots_.push_back(Stored(ViewOf(encoded), kind, IsListedName(name)));
    return;
  }
  const bool any_upper = (seen & kUpperByte) != 0;
  if (any_upper) bytes_ += host_name;
  Slot& slot = slots_.emplace_back();
  slot.head = HeadOf(std::string_view(bytes_).substr(offset, size));
  slot.offset = static_cast<std::uint32_t>(offset);
  slot.kind = kind;
  // As IsListedHostName tells.
  slot.listed = size != 0 && (seen & kForbiddenByte) == 0 && host_name.front() != '.';
  slot.lower_size = static_cast<std::uint32_t>(size);
  slot.own_size = any_upper ? static_cast<std::uint32_t>(size) : 0;
}

void DirectoryNames::SortLastRun() {
  std::sort(slots_.begin() + static_cast<std::ptrdiff_t>(SortedSlots()), slots_.end(),
            [this](const Slot& a, const Slot& b) { return Before(a, View(b)); });
  run_ends_.push_back(slots_.size());
  // A run as large as the one before it is merged with it, as a binary
  // counter carries: each slot takes part in a few merges, a directory of a
  // million names in some ten.
  const auto size_of = [this](std::size_t run) {
    return run_ends_[run] - (run == 0 ? 0 : run_ends_[run - 1]);
  };
  while (run_ends_.size() >= 2 && size_of(run_ends_.size() - 1) >= size_of(run_ends_.size() - 2)) {
    MergeLastRuns();
  }
}

void DirectoryNames::MergeLastRuns() {
  const std::size_t runs = run_ends_.size();
  const std::size_t begin = runs >= 3 ? run_ends_[runs - 3] : 0;
  const std::size_t middle = run_ends_[runs - 2];
  const std::size_t end = run_ends_[runs - 1];
  // The first run waits aside while the merged slots fill its place; they
  // never reach the slots of the second run not yet taken. Of two equal
  // slots the first run's comes first.
  merging_.assign(slots_.begin() + static_cast<std::ptrdiff_t>(begin),
                  slots_.begin() + static_cast<std::ptrdiff_t>(middle));
  std::size_t out = begin;
  std::size_t left = 0;
  std::size_t right = middle;
  while (left < merging_.size() && right < end) {
    if (Before(slots_[right], View(merging_[left]))) {
      slots_[out++] = slots_[right++];
    } else {
      slots_[out++] = merging_[left++];
    }
  }
  std::copy(merging_.begin() + static_cast<std::ptrdiff_t>(left), merging_.end(),
            slots_.begin() + static_cast<std::ptrdiff_t>(out));
  run_ends_.pop_back();
  run_ends_.back() = end;
}

void DirectoryNames::SortRead() {
  if (slots_.size() > SortedSlots()) SortLastRun();
  while (run_ends_.size() >= 2) MergeLastRuns();
  run_ends_.clear();
  merging_ = {};
  // The bytes follow the slots' order, so that a walk through the names in
  // order reads its memory in order. Every byte read belongs to one slot.
  // The names are read in the directory's order, at random here: each is
  // asked for some slots ahead, so that many are on their way at once.
  constexpr std::size_t kAhead = 16;
  std::string sorted(bytes_.size(), '\0');
  std::size_t filled = 0;
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    if (k + kAhead < slots_.size()) __builtin_prefetch(bytes_.data() + slots_[k + kAhead].offset);
    Slot& slot = slots_[k];
    const std::size_t size = std::size_t{slot.lower_size} + slot.own_size;
    std::memcpy(sorted.data() + filled, bytes_.data() + slot.offset, size);
    slot.offset = static_cast<std::uint32_t>(filled);
    filled += size;
  }
  bytes_ = std::move(sorted);
  // A directory changed while it is read may give a name twice; the two
  // are side by side now.
  const auto same = [this](const Slot& a, const Slot& b) {
    return a.head == b.head && !Before(a, View(b));
  };
  const auto twice = std::adjacent_find(slots_.begin(), slots_.end(), same);
  if (twice != slots_.end()) slots_.erase(std::unique(twice, slots_.end(), same), slots_.end());
}

void DirectoryNames::Pack() {
  DirectoryNames packed;
  packed.slots_.reserve(slots_.size() - removed_ + recent_.size());
  VisitLower({}, false, [&](const Slot& slot) {
    packed.slots_.push_back(packed.Stored(View(slot), slot.kind, slot.listed));
  });
  *this = std::move(packed);
}

}  // namespace quillmoor
