#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_services.h"
#include "core/result.h"
#include "core/text.h"
#include "core/wildcard.h"

namespace quillmoor {

/// What an entry of a directory is. Symbolic links, devices, pipes and
/// sockets are all Other: never listed, never entered, never moved, but still
/// in the way of a new entry of the same name.
enum class EntryKind : std::uint8_t { File, Directory, Other };

/// The names of one directory in the listing order (ListingKeyOf), so the
/// names that begin with a given text ignoring case sit side by side. A move
/// works out its keys once for the several looks it takes.
///
/// A directory of a million pictures is kept in a few dozen bytes a name:
/// each name is stored once in one block of bytes, after its lower-case form
/// when the two differ, and the names are sorted slots into that block.
/// Removed names are only marked, and added ones wait in a short sorted list
/// of their own, until either has grown to a share of the whole and the
/// names are packed anew; so neither costs a shift of the whole directory.
class DirectoryNames {
 public:
  struct Entry {
    Text name;  // as it stands on disk
    EntryKind kind = EntryKind::Other;
  };

  /// A name's key in the form the names are kept in, made once for the
  /// several looks a move takes at its two directories.
  class Key {
   public:
    Key() = default;
    explicit Key(const ListingKey& key);
    /// The key of `name`, made in the storage of the one before.
    void Assign(const Text& name);

   private:
    friend class DirectoryNames;
    std::string lower_;
    std::string name_;
    std::uint64_t head_ = 0;
    bool listed_ = false;  // the name is one a listing shows
  };

  /// The entry called exactly `key.second`; failing that, the one entry whose
  /// name equals it ignoring case. NotFound when there is none, Ambiguous
  /// when several match ignoring case and none exactly.
  [[nodiscard]] Result<Entry> Find(const ListingKey& key) const;

  /// Whether an entry of that name exists in any letter case.
  [[nodiscard]] bool HasIgnoringCase(const ListingKey& key) const;

  /// Whether an entry of exactly that name exists.
  [[nodiscard]] bool HasExactly(const ListingKey& key) const;

  /// Adds the entry, or gives an entry of exactly that name the new kind.
  void Add(const ListingKey& key, EntryKind kind);
  void Remove(const ListingKey& key);

  /// The same for a key made once. Find gives the kind, and the name as it
  /// stands on disk into `name`, whose storage is reused; a Remove of the
  /// key found last takes the place Find found, without a second search.
  [[nodiscard]] Result<EntryKind> FindInto(const Key& key, Text& name) const;
  [[nodiscard]] bool HasIgnoringCase(const Key& key) const;
  [[nodiscard]] bool HasExactly(const Key& key) const;
  void Add(const Key& key, EntryKind kind);
  void Remove(const Key& key);
  void Clear();

  /// Replaces the names with those of a reading of the directory:
  /// read(add) calls add(host_name, kind) once for each entry, and its
  /// result is given back. `directory_size`, the directory's size in bytes
  /// as its file system tells it (0 when unknown), sets aside room for the
  /// names once, so that a large directory is not copied as it grows. The
  /// names are sorted as they come, a run of them at a time, so that a
  /// reading that gives them while the kernel reads on leaves little of the
  /// sorting for its end.
  template <class Read>
  auto Refill(std::size_t directory_size, Read&& read) {
    Clear();
    Reserve(directory_size);
    auto result = read([this](std::string_view host_name, EntryKind kind) {
      AppendRead(host_name, kind);
      if (slots_.size() - SortedSlots() == kRunSlots) SortLastRun();
    });
    SortRead();
    return result;
  }

  /// Visits, in the listing order, every entry of `kind` whose lower-cased
  /// name begins with `lower_prefix`, giving its name and the same name as
  /// stored here, a few bytes that NameInto turns back into the name: cheaper
  /// to keep by the thousand.
  void VisitWithPrefix(
      const Text& lower_prefix, EntryKind kind,
      const std::function<void(const Text& name, std::string_view stored)>& visit) const;

  /// How many names there are, and how many bytes their stored forms take
  /// at most: room for a listing of them all.
  [[nodiscard]] std::size_t Count() const { return slots_.size() - removed_ + recent_.size(); }
  [[nodiscard]] std::size_t StoredBytes() const { return bytes_.size(); }

  /// The stored forms that VisitWithPrefix would give for the entries whose
  /// names a listing shows (those IsListedName accepts), appended to
  /// `stored` one after another, where each ends appended to `ends`: a
  /// listing that takes every name with the prefix need not decode one.
  void AppendListedStored(const Text& lower_prefix, EntryKind kind, std::string& stored,
                          std::vector<std::uint32_t>& ends) const;

  /// The name that VisitWithPrefix gave as `stored`, into `name`, whose
  /// storage is reused.
  static void NameInto(std::string_view stored, Text& name);

 private:
  static constexpr int kSizeBits = 11;
  // A name's place in bytes_: its lower-case form, followed by the name
  // itself unless the two are the same. Each character is written as UTF-8
  // writes its code (an escaped host byte too), so the bytes compare in the
  // order of the codes. A name on disk is at most 255 bytes, which take at
  // most four bytes each in that encoding, well within the sizes. Sixteen
  // bytes a slot, so that a sort moves little and a large directory's slots
  // touch few pages.
  struct Slot {
    std::uint64_t head = 0;  // HeadOf the lower-case form
    std::uint32_t offset = 0;
    EntryKind kind : 8 = EntryKind::Other;
    bool removed : 1 = false;
    bool listed : 1 = false;  // the name is one a listing shows
    std::uint32_t lower_size : kSizeBits = 0;
    std::uint32_t own_size : kSizeBits = 0;  // 0: the name is its own lower-case form
  };
  static_assert(sizeof(Slot) == 16);
  // A key in that encoding.
  struct Encoded {
    std::string lower;
    std::string name;
  };
  struct Viewed {
    std::string_view lower;
    std::string_view name;
    std::uint64_t head = 0;
  };
  // The first eight bytes of a lower-case form as one number, so that most
  // comparisons are settled without reading the names.
  [[nodiscard]] static std::uint64_t HeadOf(std::string_view lower);
  [[nodiscard]] static Viewed ViewOf(const Encoded& key);

  [[nodiscard]] static Encoded EncodedKey(const ListingKey& key);
  [[nodiscard]] static Viewed ViewOf(const Key& key);
  [[nodiscard]] Viewed View(const Slot& slot) const;
  [[nodiscard]] bool Holds(const Slot& slot, const Viewed& key) const;
  [[nodiscard]] Result<EntryKind> FindSlot(const Viewed& key, std::string_view& name) const;
  [[nodiscard]] bool HasLower(std::string_view lower) const;
  [[nodiscard]] bool HasExact(const Viewed& key) const;
  void AddViewed(const Viewed& key, bool listed, EntryKind kind);
  void RemoveViewed(const Viewed& key);
  [[nodiscard]] bool Before(const Slot& slot, const Viewed& key) const;
  [[nodiscard]] Slot Stored(const Viewed& key, EntryKind kind, bool listed);
  template <class Slots>
  [[nodiscard]] auto LowerBound(Slots& slots, const Viewed& key) const;
  // The slot holding exactly `key` (removed or not) in `slots`, else nullptr.
  template <class Slots>
  [[nodiscard]] auto* Exact(Slots& slots, const Viewed& key) const;
  // Calls visit(slot) for every live slot whose lower-case form begins with
  // `lower` (equals it, when `whole`), in the listing order.
  template <class Visit>
  void VisitLower(std::string_view lower, bool whole, const Visit& visit) const;

  void Reserve(std::size_t directory_size);
  void AppendRead(std::string_view host_name, EntryKind kind);
  // The names read are sorted in runs of this many, merged as they grow.
  static constexpr std::size_t kRunSlots = 1024;
  [[nodiscard]] std::size_t SortedSlots() const { return run_ends_.empty() ? 0 : run_ends_.back(); }
  // Sorts the slots read since the last run as a run of their own, and
  // merges the runs that have grown alike.
  void SortLastRun();
  // Merges the last two runs into one.
  void MergeLastRuns();
  // Sorts what is left of a reading, merges its runs into one and drops
  // a name read twice.
  void SortRead();
  // Packs the live slots of both lists, in order, into fresh storage.
  void Pack();

  std::string bytes_;
  std::vector<Slot> slots_;   // sorted; removed ones are marked
  std::vector<Slot> recent_;  // sorted; added since the last packing
  std::size_t removed_ = 0;
  // While a reading is sorted: where each run of slots_ ends, the larger
  // runs first, and room for the first of two runs being merged.
  std::vector<std::size_t> run_ends_;
  std::vector<Slot> merging_;
  // Where in slots_ the last Find found its name: a move finds its file and
  // then removes it.
  mutable std::size_t found_ = 0;
};

}  // namespace quillmoor
