// The root table against the plain walk it stands for: from position 1, the
// first entry whose root or which itself equals the root is raised; a root
// that matches none is stored at the first free position.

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
  bool AddRoot(const Text& root) {
    for (Entry& entry : entries_) {
      if (!entry.root) return false;
      if (*entry.root != root && entry.text != root) continue;
      const std::optional<Text> raised = IncOrReturnRootCount(entry.text, U"I", nullptr);
      if (!raised) return false;
      entry = Stored(*raised);
      return true;
    }
    if (entries_.size() == RootList::kSize) return false;
    if (!root.empty()) entries_.push_back(Stored(root));
    return true;
  }

  void Append(const Text& root) { entries_.push_back(Stored(root)); }

  [[nodiscard]] Text At(int position) const {
    return position <= Used() ? entries_[position - 1].text : Text();
  }
  [[nodiscard]] int Used() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    Text text;
    std::optional<Text> root;
  };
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
  static RootList roots;  // large: one for every input, emptied first
  roots.Empty();
  WalkedRoots walked;
  if (input.ConsumeBool()) {
    // Distinct roots fill the table up to a few free positions; none matches
    // another, so the walk only appends them.
    const int free = input.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < RootList::kSize - free; ++i) {
      const Text filler = U"r" + FromHostBytes(std::to_string(i)) + U"x";
      Require(roots.AddRoot(filler), "a new root is stored while there is room", filler);
      walked.Append(filler);
    }
  }
  while (input.remaining_bytes() > 0) {
    const Text root = SomeRoot(input);
    const int times = input.ConsumeIntegralInRange(1, 12);
    for (int i = 0; i < times; ++i) {
      Require(roots.AddRoot(root) == walked.AddRoot(root), "AddRoot succeeds as the walk does",
              root);
    }
    for (int position = 1; position <= std::min(walked.Used() + 1, RootList::kSize); ++position) {
      Require(roots.At(position) == walked.At(position), "every entry is the walk's", root);
    }
  }
  for (int position = 1; position <= RootList::kSize; ++position) {
    Require(roots.At(position) == walked.At(position), "the whole table is the walk's");
  }
  return 0;
}
