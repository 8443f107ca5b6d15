#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <vector>

#include "core/dos_path.h"
#include "core/result.h"
#include "platform/directory_cache.h"
#include "platform/directory_names.h"
#include "platform/drive_table.h"
#include "platform/open_directory.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// The directories opened since the last look from the window, by their
/// paths as written, and the names read of them. A run keeps open what it
/// opens, and opens a directory from the nearest one open above it, so no
/// listing or move walks down from the drive's root again, however often the
/// directories above change.
class KeptDirectories {
 public:
  /// `drives` outlives this.
  KeptDirectories(SystemCalls& calls, const std::vector<DriveRoot>& drives);

  /// An open directory together with its cached names.
  struct WithNames {
    const OpenDirectory* directory = nullptr;
    DirectoryNames* names = nullptr;
    DirectoryCache::Key key;
  };
  /// The names looked at on disk first, or as last read or written, for a
  /// step that learns of a change by another program from the call itself.
  enum class Look { AtDisk, AsKnown };

  /// The open directory at `path`; NotFound for a drive not in the table.
  [[nodiscard]] Result<const OpenDirectory*> Open(const AbsolutePath& path);
  /// The open directory at `path` and its names. `serial`, when not 0, is a
  /// number that stands for `path` alone (NamedPath::taken_from): a directory
  /// found for it once is found again without comparing the two paths.
  [[nodiscard]] Result<WithNames> Read(const AbsolutePath& path, Look look,
                                       std::uint64_t serial = 0);

  /// Opens and keeps at `path` the directory `name` that the layer has just
  /// made in `parent`, known to be empty, so the moves into it read nothing.
  void KeepMade(const AbsolutePath& path, const WithNames& parent, const Text& name);

  /// The descriptor kept open at `path`, given up and no longer kept, for a
  /// directory about to be removed; nullopt when none is kept there.
  [[nodiscard]] std::optional<FileDescriptor> LetGo(const AbsolutePath& path);

  /// The names read of the directories, for the layer's own changes.
  [[nodiscard]] DirectoryCache& Names() { return cache_; }

  void CloseAll();
  /// Closes the least recently used directories beyond a few dozen; called
  /// between steps, never while a step holds one.
  void KeepFew();

 private:
  struct Kept {
    AbsolutePath written;
    OpenDirectory open;
    std::optional<DirectoryCache::Key> key;
    std::uint64_t serial = 0;  // the serial it was last found for, 0 for none
  };
  [[nodiscard]] Result<Kept*> Find(const AbsolutePath& path, std::uint64_t serial = 0);

  SystemCalls& calls_;
  const std::vector<DriveRoot>& drives_;
  DirectoryCache cache_;
  // The most recently used first; a list, so a directory stays put while
  // others are opened.
  std::list<Kept> kept_;
};

}  // namespace quillmoor
