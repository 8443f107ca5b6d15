#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/dos_path.h"
#include "core/drive_services.h"
#include "core/entry_path.h"
#include "platform/directory_cache.h"
#include "platform/drive_table.h"
#include "platform/open_directory.h"
#include "platform/result.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// The drive-lettered world over POSIX: lettered drives mapped to host
/// folders, a current drive and one current directory per drive kept here
/// (the process's own working directory is never changed), names matched
/// without regard to letter case, and moves that never replace or lose a
/// file. Only regular files whose names can exist on a lettered drive, and do
/// not begin with ".", are listed; paths lead only through real directories,
/// never through symbolic links.
///
/// Each directory's names are read once and kept while the directory's stamp
/// stays the same, so a run over many files does not read the directory for
/// each one; the layer's own changes are written into them as it makes them.
class PosixFileServices : public DriveServices {
 public:
  /// The drives of this machine: C: is "/", D: on the mounted file systems
  /// below /media, /run/media/USER and /mnt.
  PosixFileServices();

  /// An explicit drive table. The current drive and directory start at the
  /// process's working directory when a drive holds it, else at the first
  /// drive's root.
  explicit PosixFileServices(std::vector<DriveRoot> drives, SystemCalls& calls = HostSystemCalls());

  ~PosixFileServices() override;
  PosixFileServices(const PosixFileServices&) = delete;
  PosixFileServices& operator=(const PosixFileServices&) = delete;

  [[nodiscard]] FsStatus MakeDriveCurrent(const Text& drive) override;
  [[nodiscard]] FsStatus MakeDirectoryCurrent(const Text& path) override;
  [[nodiscard]] FsStatus StartListing(const Text& pattern) override;
  [[nodiscard]] std::optional<Text> NextName() override;
  [[nodiscard]] FsStatus MakeDirectory(const Text& path) override;
  [[nodiscard]] FsStatus Move(const Text& from, const Text& to) override;

  [[nodiscard]] std::vector<Text> DriveTexts() override;
  [[nodiscard]] char32_t CurrentDrive() override;
  [[nodiscard]] std::optional<Text> CurrentDirectoryOf(const Text& drive) override;
  [[nodiscard]] std::optional<Text> ResolveDirectory(const Text& path) override;
  [[nodiscard]] std::optional<std::vector<Text>> ListSubdirectories(const Text& directory) override;
  [[nodiscard]] std::optional<std::vector<Text>> ListMatchingFiles(const Text& directory,
                                                                   const Text& patterns) override;
  [[nodiscard]] std::optional<Text> HostFolderOf(const Text& directory) override;
  [[nodiscard]] std::optional<Text> DirectoryOfHostFolder(const Text& host_folder) override;
  [[nodiscard]] FsStatus RemoveDirectory(const Text& path) override;
  [[nodiscard]] std::optional<Text> ProgramFolder() override;
  [[nodiscard]] std::optional<std::string> HostPath(const Text& path) override;
  [[nodiscard]] std::optional<Text> DrivePathOfHost(std::string_view host_path) override;

 private:
  // A path split into its directory, made absolute, and its last name.
  struct NamedPath {
    AbsolutePath directory;
    Text name;
  };

  [[nodiscard]] const DriveRoot* DriveOf(char32_t letter) const;
  [[nodiscard]] AbsolutePath CurrentDirectoryPath(char32_t letter) const;
  [[nodiscard]] AbsolutePath Absolute(const DosPath& path) const;
  [[nodiscard]] Result<AbsolutePath> AbsoluteDirectory(const Text& path) const;
  // The split path with its directory made absolute; BadName when there was
  // no split.
  [[nodiscard]] Result<NamedPath> Named(std::optional<EntryPath> split) const;
  // The same for the path of an entry (SplitEntryPath), with the directory
  // of an absolute path taken from the few resolved last, as written.
  [[nodiscard]] Result<NamedPath> NamedEntry(const Text& path);

  // A directory opened since the last look from the window, by the path as
  // written, with the key of its names once they were read.
  struct KeptDirectory {
    AbsolutePath written;
    OpenDirectory open;
    std::optional<DirectoryCache::Key> key;
  };

  // The open directory at `path`. A run keeps open what it opens, and opens
  // a directory from the nearest one open above it, so no listing or move
  // walks down from the drive's root again, however often the directories
  // above change.
  [[nodiscard]] Result<KeptDirectory*> Directory(const AbsolutePath& path);
  void CloseDirectories();
  // Closes the least recently used directories beyond a few dozen; called
  // between steps, never while a step holds one.
  void KeepFewDirectories();

  // An open directory together with its cached names: looked at on disk
  // first, or as last read or written, for a step that learns of a change
  // by another program from the call itself.
  struct ReadDirectory {
    const OpenDirectory* directory = nullptr;
    DirectoryNames* names = nullptr;
  };
  enum class Look { AtDisk, AsKnown };
  [[nodiscard]] Result<ReadDirectory> DirectoryWithNames(const AbsolutePath& path, Look look);

  // Calls visit(name, stored) for the visible names of `path` of one kind, in
  // the listing order, served from the names that begin with `lower_prefix`
  // (DirectoryNames::VisitWithPrefix).
  template <class Visit>
  [[nodiscard]] Result<> VisitVisible(const AbsolutePath& path, EntryKind kind,
                                      const Text& lower_prefix, const Visit& visit);

  SystemCalls& calls_;
  std::vector<DriveRoot> drives_;
  DirectoryCache cache_;
  char32_t current_drive_ = 0;
  std::map<char32_t, std::vector<Text>> current_directories_;
  // The most recently used first; a list, so a directory stays put while
  // others are opened.
  std::list<KeptDirectory> open_directories_;
  // The open listing, its names as the directory's names store them, one
  // after another, so a listing of a million names stays small.
  std::string listing_names_;
  std::vector<size_t> listing_ends_;
  size_t listing_next_ = 0;
  // The directories of absolute entry paths as written ("Q:\PICS") and as
  // resolved, the most recently added first. A run moves thousands of files
  // out of one directory into another, and so parses each only once. An
  // absolute path means the same whatever the current drive and directory.
  struct ResolvedDirectory {
    Text written;
    AbsolutePath absolute;
  };
  std::vector<ResolvedDirectory> resolved_;
};

}  // namespace quillmoor
