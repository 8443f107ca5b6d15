// The root table against the plain walk it stands for: from position 1, the
// first entry whose root or which itself equals the root is raised; a root
// that matches none is stored at the first free position.
//
// The walk and the comparisons are the target's own reference, so they are
// built without coverage: the fuzzer steers by the table's code alone, and a
// walk over thousands of entries costs no coverage callback for each one.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/name_rules.h"
#include "core/root_list.h"
#include "fuzz/fuzz_input.h"

// Kept out of line too: inlined into the fuzzer's entry point, the code would
// be instrumented as that function is.
#define QUILLMOOR_REFERENCE __attribute__((no_sanitize("coverage"), noinline))
#define QUILLMOOR_REFERENCE_INLINE __attribute__((no_sanitize("coverage")))

namespace quillmoor::fuzz {
namespace {

// Equal texts, told apart by their lengths first. Written out over the
// characters: the string's own comparison is instrumented code.
QUILLMOOR_REFERENCE_INLINE bool Same(std::u32string_view a, std::u32string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a.data()[i] != b.data()[i]) return false;
  }
  return true;
}

// Each entry's root is derived once, when it is stored, which the walk would
// derive afresh on every visit; the outcome is the same. A filler no input
// has changed equals the root only if the root is that very filler, and has
// a root of its own, so the walk passes over a run of them at once.
class WalkedRoots {
 public:
  // Whether the root was added, and the position whose entry changed (0 for
  // none).
  struct Added {
    bool added = false;
    int changed = 0;
  };

  QUILLMOOR_REFERENCE Added AddRoot(const Text& root) {
    const int filler = FillerIndex(root);
    int from = 0;  // the first index not walked yet
    for (const int at : changed_) {
      if (filler >= from && filler < at) return Raise(filler);
      const Entry& entry = entries_[at];
      if (!entry.has_root) return {};
      // The lengths, kept beside the texts, turn most entries away at once.
      const bool by_root = entry.root_size == root.size() && Same(entry.root, root);
      if (by_root || (entry.text_size == root.size() && Same(entry.text, root))) return Raise(at);
      from = at + 1;
    }
    if (filler >= from && filler < used_) return Raise(filler);
    if (used_ == RootList::kSize) return {};
    if (root.empty()) return {true, 0};
    entries_[used_] = Stored(root);
    changed_.push_back(used_);
    return {true, ++used_};
  }

  // Empties the walk, then fills it with the first `count` fillers, as the
  // table is filled.
  void Fill(int count) {
    for (const int at : changed_) entries_[at] = Fillers()[at];
    changed_.clear();
    used_ = count;
  }

  // Distinct two-character roots, each short enough to be kept without an
  // allocation of its own.
  static Text Filler(int i) { return Text{static_cast<char32_t>(kFirstFiller + i), U'x'}; }

  [[nodiscard]] QUILLMOOR_REFERENCE_INLINE const Text& At(int position) const {
    static const Text kFree;
    return position <= used_ ? entries_[position - 1].text : kFree;
  }
  [[nodiscard]] int Used() const { return used_; }

 private:
  static constexpr char32_t kFirstFiller = U'\u4E00';
  struct Entry {
    Text text;
    Text root;  // empty for none
    bool has_root = false;
    std::size_t text_size = 0;
    std::size_t root_size = 0;
  };
  static Entry Stored(const Text& text) {
    Text root = text;
    const std::optional<Text> found = GetRootName(root);
    const Text kept = found.value_or(Text());
    return {text, kept, found.has_value(), text.size(), kept.size()};
  }
  static const std::vector<Entry>& Fillers() {
    static const std::vector<Entry> kFillers = [] {
      std::vector<Entry> fillers;
      for (int i = 0; i < RootList::kSize; ++i) fillers.push_back(Stored(Filler(i)));
      return fillers;
    }();
    return kFillers;
  }
  // The index of the filler that is `root`; -1 for none.
  QUILLMOOR_REFERENCE_INLINE static int FillerIndex(std::u32string_view root) {
    if (root.size() != 2 || root[1] != U'x' || root[0] < kFirstFiller) return -1;
    const char32_t index = root[0] - kFirstFiller;
    return index < RootList::kSize ? static_cast<int>(index) : -1;
  }
  QUILLMOOR_REFERENCE_INLINE Added Raise(int at) {
    const std::optional<Text> raised = IncOrReturnRootCount(entries_[at].text, U"I", nullptr);
    if (!raised) return {};
    entries_[at] = Stored(*raised);
    const auto place = std::lower_bound(changed_.begin(), changed_.end(), at);
    if (place == changed_.end() || *place != at) changed_.insert(place, at);
    return {true, at + 1};
  }

  // Every index holds its filler but those in changed_, in ascending order:
  // the entries raised or appended since the walk was last emptied. The
  // walk is the first `used_` of them.
  std::vector<Entry> entries_ = Fillers();
  std::vector<int> changed_;
  int used_ = 0;
};

// Whether every position of the table holds the walk's entry.
QUILLMOOR_REFERENCE bool SameTables(const RootList& roots, const WalkedRoots& walked) {
  for (int position = 1; position <= RootList::kSize; ++position) {
    if (!Same(roots.At(position), walked.At(position))) return false;
  }
  return true;
}

// The table filled up to its last few free positions. Filling it takes
// thousands of steps, so it is filled once and copied for each input.
constexpr int kFreeMost = 3;
const RootList& AlmostFullTable() {
  static const RootList& kTable = *[] {
    auto* table = new RootList;
    for (int i = 0; i < RootList::kSize - kFreeMost; ++i) {
      const Text filler = WalkedRoots::Filler(i);
      Require(table->AddRoot(filler), "a new root is stored while there is room", filler);
    }
    return table;
  }();
  return kTable;
}

// Roots that collide often: a few stems, in two letter cases, with digits
// inside or a count already on.
Text SomeRoot(FuzzedDataProvider& input) {
  constexpr std::u32string_view kStems[] = {U"beach", U"Beach", U"a1b", U"dog",        U"dog2",
                                            U"5x",    U"",      U"#",   U"b2147483647"};
  if (input.ConsumeBool()) return Text(input.PickValueInArray(kStems));
  return SomeText(input, 6);
}

}  // namespace
}  // namespace quillmoor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmoor;
  using namespace quillmoor::fuzz;
  FuzzedDataProvider input(data, size);
  // One table and one walk for every input, emptied at its start as a run
  // empties its table, or filled; so no input pays for making them, and what
  // an input left behind would show in the next.
  static RootList& roots = *new RootList;
  static WalkedRoots& walked = *new WalkedRoots;
  if (input.ConsumeBool()) {
    // Distinct roots fill the table up to a few free positions; none matches
    // another, so the walk only appends them. The table stores the last few
    // itself, so that every filled input meets its last free positions.
    const int free = input.ConsumeIntegralInRange(0, kFreeMost);
    roots = AlmostFullTable();
    for (int i = RootList::kSize - kFreeMost; i < RootList::kSize - free; ++i) {
      const Text filler = WalkedRoots::Filler(i);
      Require(roots.AddRoot(filler), "a new root is stored while there is room", filler);
    }
    walked.Fill(RootList::kSize - free);
  } else {
    roots.Empty();
    walked.Fill(0);
  }
  while (input.remaining_bytes() > 0) {
    const Text root = SomeRoot(input);
    const int times = input.ConsumeIntegralInRange(1, 12);
    for (int i = 0; i < times; ++i) {
      const WalkedRoots::Added walk = walked.AddRoot(root);
      Require(roots.AddRoot(root) == walk.added, "AddRoot succeeds as the walk does", root);
      // The walk changes one entry at most; the whole table is compared at
      // the end.
      if (walk.changed != 0) {
        Require(Same(roots.At(walk.changed), walked.At(walk.changed)), "every entry is the walk's",
                root);
      }
      if (walked.Used() < RootList::kSize) {
        Require(roots.At(walked.Used() + 1).empty(), "the first free position stays free", root);
      }
    }
  }
  Require(SameTables(roots, walked), "the whole table is the walk's");
  return 0;
}
