#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string_view>

#include "core/message_sink.h"
#include "core/text.h"

namespace quillmoor {

/// Mode "I": the entry with its count raised by one ("beach" => "beach2",
/// "beach9" => "beach10"). Mode "R": the count as a text ("beach" => "1",
/// "beach10" => "10"). The empty entry and an entry beginning with a digit
/// come back unchanged in every mode. Any other mode shows the message
/// NeitherIorR through `say` and gives the empty text. Fails when the count
/// cannot be raised within a signed 32-bit integer.
[[nodiscard]] std::optional<Text> IncOrReturnRootCount(const Text& entry, const Text& mode,
                                                       const MessageSink& say);

/// The tally of the roots met in one run: 3000 texts at positions 1 to 3000,
/// the empty text marking a free position. An entry is the root alone for one
/// file and the root followed by its count from two files on ("beach",
/// "beach2", "beach3").
class RootList {
 public:
  static constexpr int kSize = 3000;

  /// Every position becomes the empty text.
  void Empty();

  /// Counts one more file for `root`: the first entry whose root, or which
  /// itself, equals `root` (exactly, letter case included) is raised by one;
  /// otherwise `root` is stored at the first free position. Fails, leaving
  /// the list as it was, when the root is new and all positions are used,
  /// when an entry visited before the match has no root, or when the count
  /// cannot be raised.
  [[nodiscard]] bool AddRoot(const Text& root);

  /// The entry at `position`, 1 to kSize.
  [[nodiscard]] const Text& At(int position) const { return entries_[position - 1]; }

 private:
  // The positions that hold each text, found in position order: the texts
  // are hashed into a fixed number of buckets, each a chain through the
  // positions from the smallest up, so that the index needs no allocation.
  class PositionIndex {
   public:
    // The smallest position stored under `text` for which `wanted` holds;
    // 0 for none.
    template <class Wanted>
    [[nodiscard]] int First(std::u32string_view text, const Wanted& wanted) const {
      for (int position = heads_[BucketOf(text)]; position != 0; position = next_[position]) {
        if (wanted(position)) return position;
      }
      return 0;
    }
    void Add(std::u32string_view text, int position);
    void Remove(std::u32string_view text, int position);
    void Clear();

   private:
    static constexpr std::size_t kBuckets = 4096;
    [[nodiscard]] static std::size_t BucketOf(std::u32string_view text);
    std::array<int, kBuckets> heads_{};
    std::array<int, kSize + 1> next_{};  // by position; 0 ends a chain
  };

  // An entry's root is the entry's beginning, so a position keeps only its
  // length; kNoRoot for an entry without one.
  static constexpr std::size_t kNoRoot = Text::npos;
  [[nodiscard]] std::optional<std::u32string_view> RootAt(int position) const;

  // The smallest position whose entry is `root` itself, for a root that
  // could be found so and not by its root; 0 for none.
  [[nodiscard]] int FirstEntryEqualTo(const Text& root) const;

  // Raises the count of the entry at `position` in place, as
  // IncOrReturnRootCount would, where the entry is its root followed by
  // nothing or by count digits and the root ends in a name letter, so that
  // the root stays; false, changing nothing, where it is not so or the
  // count cannot be raised.
  [[nodiscard]] bool RaiseInPlace(int position);

  void Store(int position, const Text& entry);

  std::array<Text, kSize> entries_;
  std::array<std::size_t, kSize> root_sizes_{};  // by position, for the used ones
  int used_ = 0;                                 // entries occupy positions 1 to used_

  // An index beside the entries so a root is found without walking them: the
  // positions of every entry by its root, and the positions whose entry has
  // no root (where a walk would fail).
  PositionIndex by_root_;
  std::set<int> rootless_;
  // The position whose count was last raised in place, found by its root;
  // 0 for none. A tally meets a root's names one after another, and while
  // nothing but such raises has changed an entry, that position is still
  // the first that matches its root.
  int last_raised_ = 0;
};

}  // namespace quillmoor
