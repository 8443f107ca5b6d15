// The root table against the plain walk it stands for: from position 1, the
// first entry whose root or which itself equals the root is raised; a root
// that matches none is stored at the first free position.

#include <cstddef>
#include <vector>

#include "core/name_rules.h"
#include "core/root_list.h"
#include "fuzz/fuzz_input.h"

namespace quillmoor::fuzz {
namespace {

// Each entry's root is derived once, when it is stored, which the walk would
// derive afresh on every visit; the outcome is the same.
class WalkedRoots {
 public:
  // Whether the root was added, and the position whose entry changed (0 for
  // none).
  struct Added {
    bool added = false;
    int changed = 0;
  };

  Added AddRoot(const Text& root) {
    for (std::size_t at = 0; at < entries_.size(); ++at) {
      Entry& entry = entries_[at];
      if (!entry.root) return {};
      if (!Same(*entry.root, root) && !Same(entry.text, root)) continue;
      const std::optional<Text> raised = IncOrReturnRootCount(entry.text, U"I", nullptr);
      if (!raised) return {};
      entry = Stored(*raised);
      return {true, static_cast<int>(at) + 1};
    }
    if (entries_.size() == RootList::kSize) return {};
    if (root.empty()) return {true, 0};
    entries_.push_back(Stored(root));
    return {true, Used()};
  }

  // Fills the walk with `count` distinct two-character roots, as the table
  // is filled.
  void Fill(int count) {
    static const std::vector<Entry> kFillers = [] {
      std::vector<Entry> fillers;
      for (int i = 0; i < RootList::kSize; ++i) fillers.push_back(Stored(Filler(i)));
      return fillers;
    }();
    entries_.assign(kFillers.begin(), kFillers.begin() + count);
  }

  void Clear() { entries_.clear(); }

  static Text Filler(int i) { return Text{static_cast<char32_t>(U'\u4E00' + i), U'x'}; }

  [[nodiscard]] const Text& At(int position) const {
    static const Text kFree;
    return position <= Used() ? entries_[position - 1].text : kFree;
  }
  [[nodiscard]] int Used() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    Text text;
    std::optional<Text> root;
  };
  // Equal texts, told apart by their lengths first.
  static bool Same(const Text& a, const Text& b) { return a.size() == b.size() && a == b; }
  static Entry Stored(const Text& text) {
    Text root = text;
    return {text, GetRootName(root)};
  }

  std::vector<Entry> entries_;
};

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
  // empties its table; so no input pays for making them, and what an input
  // left behind would show in the next.
  static RootList& roots = *new RootList;
  static WalkedRoots& walked = *new WalkedRoots;
  roots.Empty();
  walked.Clear();
  if (input.ConsumeBool()) {
    // Distinct roots fill the table up to a few free positions; none matches
    // another, so the walk only appends them. Each is two characters, short
    // enough to be kept without an allocation of its own.
    const int free = input.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < RootList::kSize - free; ++i) {
      const Text filler = WalkedRoots::Filler(i);
      Require(roots.AddRoot(filler), "a new root is stored while there is room", filler);
    }
    walked.Fill(RootList::kSize - free);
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
        Require(roots.At(walk.changed) == walked.At(walk.changed), "every entry is the walk's",
                root);
      }
      if (walked.Used() < RootList::kSize) {
        Require(roots.At(walked.Used() + 1).empty(), "the first free position stays free", root);
      }
    }
  }
  for (int position = 1; position <= RootList::kSize; ++position) {
    Require(roots.At(position) == walked.At(position), "the whole table is the walk's");
  }
  return 0;
}
