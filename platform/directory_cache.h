#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/file_services.h"
#include "core/result.h"
#include "platform/directory_names.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// The names of the directories the layer has read, so a run over many files
/// reads each directory once instead of once per file. A directory's names
/// are kept for as long as its stamp (device, inode, modification and change
/// times) stays the same: a change by another program alters the stamp, and
/// the next look reads the directory again. The layer writes its own changes
/// into the names and then takes the new stamp.
///
/// Each reading first settles what moves cut short by a kill left in the
/// directory (SettleInterruptedMoves), so no name is given out before a file
/// that stood under two names stands under one.
class DirectoryCache {
 public:
  /// Which directory names are kept for: its device and inode.
  using Key = std::pair<dev_t, ino_t>;

  /// A directory's names and the key they are kept under. The pointer stays
  /// valid until the next Trim.
  struct Names {
    DirectoryNames* names = nullptr;
    Key key;
  };

  /// Who a directory belongs to, and its mode, as its last stamp saw them.
  struct Owner {
    uid_t user = 0;
    gid_t group = 0;
    mode_t mode = 0;
    friend bool operator==(const Owner&, const Owner&) = default;
  };

  explicit DirectoryCache(SystemCalls& calls) : calls_(calls) {}

  /// The names of the open directory `dir_fd`, read again when its stamp
  /// changed.
  [[nodiscard]] Result<Names> NamesOf(int dir_fd);

  /// The names kept under `key`, as last read or written, without looking at
  /// the disk; nullptr when none are kept or they were forgotten.
  [[nodiscard]] DirectoryNames* Known(const Key& key);

  /// The owner of the directory `key` as last looked at on disk, without
  /// looking again; nullopt when it was never looked at.
  [[nodiscard]] std::optional<Owner> OwnerOf(const Key& key) const;

  /// Notes a change the layer made itself and has already written into the
  /// directory's names: they stay right for the layer's own steps, and the
  /// next look at the disk reads the directory again, since another
  /// program's change since then would not show in its stamp.
  void Changed(const Key& key);

  /// Keeps the directory `key`, which the layer has just made, as empty.
  void KnowEmpty(const Key& key);

  /// Drops the names of the directory, to be read again at the next look;
  /// for a change the layer saw fail halfway or could not account for.
  void Forget(const Key& key);

  /// Drops the least recently used directories once more than a few dozen
  /// are kept.
  void Trim();

 private:
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t modified_s = 0, modified_ns = 0, changed_s = 0, changed_ns = 0;
    Owner owner;
    std::int64_t size = 0;  // in bytes, as the file system tells it
    bool taken = false;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  // How far the names and the stamp are to be trusted.
  enum class Standing : std::uint8_t {
    Stamped,      // as the stamp shows them
    ChangedHere,  // the layer's own changes written in since the stamp
    Forgotten,    // to be read again before any use
  };
  struct Cached {
    Stamp stamp;
    Standing standing = Standing::Forgotten;
    DirectoryNames names;
    std::uint64_t last_use = 0;
  };

  // `leftovers` gets the raw names the layer wrote for itself; `stamp`'s
  // size tells how much room the names may take.
  [[nodiscard]] Result<> Read(int dir_fd, const Stamp& stamp, DirectoryNames& names,
                              std::vector<std::string>& leftovers);
  [[nodiscard]] Result<Stamp> StampOf(int dir_fd);

  SystemCalls& calls_;
  std::map<Key, Cached> directories_;
  std::uint64_t uses_ = 0;
};

}  // namespace quillmoor
