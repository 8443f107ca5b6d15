#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/dos_path.h"
#include "core/drive_services.h"
#include "core/entry_path.h"
#include "core/result.h"
#include "platform/directory_names.h"
#include "platform/directory_releases.h"
#include "platform/drive_table.h"
#include "platform/kept_directories.h"
#include "platform/resolved_directories.h"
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
/// each one; the layer's own changes are written into them as it makes them,
/// and a directory it changed is read again at the next look at the disk.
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
  [[nodiscard]] FsStatus StartListingAgain(const Text& pattern) override;
  [[nodiscard]] bool NextNameInto(Text& name) override;
  [[nodiscard]] FsStatus MakeDirectory(const Text& path) override;
  [[nodiscard]] FsStatus Move(const Text& from, const Text& to) override;

  [[nodiscard]] std::vector<Text> DriveTexts() override;
  [[nodiscard]] char32_t CurrentDrive() override;
  [[nodiscard]] Result<Text> CurrentDirectoryOf(const Text& drive) override;
  [[nodiscard]] Result<Text> ResolveDirectory(const Text& path) override;
  [[nodiscard]] Result<std::vector<Text>> ListSubdirectories(const Text& directory) override;
  [[nodiscard]] Result<std::vector<Text>> ListMatchingFiles(const Text& directory,
                                                            const Text& patterns) override;
  [[nodiscard]] FsStatus RemoveDirectory(const Text& path) override;
  [[nodiscard]] FsStatus PutBack(const Text& from, const Text& to) override;
  /// Looks the names up in the directory at once (LookUpNamesAhead).
  void ExpectPutBacks(const Text& directory, const PackedTexts& names) override;
  [[nodiscard]] Result<Text> ProgramFolder() override;
  [[nodiscard]] Result<std::string> HostPath(const Text& path) override;
  [[nodiscard]] Result<Text> DrivePathOfHost(std::string_view host_path) override;
  [[nodiscard]] NamedFolder FolderNamed(const std::string& given) override;
  [[nodiscard]] Result<std::string> ReadSmallHostFile(
      const std::string& host_path, std::size_t largest,
      std::chrono::steady_clock::time_point deadline, std::stop_token stop) override;

 private:
  [[nodiscard]] const DriveRoot* DriveOf(char32_t letter) const;
  [[nodiscard]] AbsolutePath CurrentDirectoryPath(char32_t letter) const;
  [[nodiscard]] AbsolutePath Absolute(const DosPath& path) const;
  [[nodiscard]] Result<AbsolutePath> AbsoluteDirectory(const Text& path) const;
  // The directory a query from the window names, made absolute; each query
  // looks at the disk afresh, so what earlier steps held open is closed.
  [[nodiscard]] Result<AbsolutePath> QueriedDirectory(const Text& path);
  // The split path with its directory made absolute; BadName when there was
  // no split.
  [[nodiscard]] Result<NamedPath> Named(std::optional<EntryPath> split) const;
  // The same for the path of an entry (SplitEntryPath), with the directory
  // of an absolute path taken from the few resolved last, as written.
  [[nodiscard]] Result<NamedPath> NamedEntry(const Text& path);
  // NamedEntry into `named`, whose storage is reused.
  [[nodiscard]] FsStatus NamedEntryInto(const Text& path, NamedPath& named);
  // The same for a path whose last name is of the kind `last` says.
  [[nodiscard]] FsStatus NamedInto(const Text& path, ResolvedDirectories::LastName last,
                                   NamedPath& named);

  // The directory of the file a move takes, with its names; `on_disk` gets
  // the file's name as it stands on disk, and `key` that name's key.
  [[nodiscard]] Result<KeptDirectories::WithNames> SourceFileOf(const NamedPath& source,
                                                                DirectoryNames::Key& key,
                                                                Text& on_disk);
  // The status a call ends with; a failure that a host call caused is told
  // to the failure log, with the paths the call was given.
  template <class T>
  [[nodiscard]] FsStatus Reported(std::string_view call, const Text& path, const Text& target,
                                  const Result<T>& result);
  // Which names at a move's target stand in its way: GO's move is stopped by
  // a name in any letter case, Undo's putting back only by the exact name.
  enum class InTheWay { AnyLetterCase, ExactName };
  [[nodiscard]] FsStatus MoveFile(std::string_view call, const Text& from, const Text& to,
                                  InTheWay in_the_way);
  // Writes what a move did into the names of its two directories.
  void NoteMove(FsStatus moved, const KeptDirectories::WithNames& from,
                const DirectoryNames::Key& from_key, const KeptDirectories::WithNames& to,
                const DirectoryNames::Key& to_key);

  // Removes the empty directory `path`, its parent's names looked at as
  // `look` says.
  [[nodiscard]] FsStatus RemoveNamedDirectory(const NamedPath& path, KeptDirectories::Look look);

  // Calls visit(name, stored) for the visible names of `path` of one kind, in
  // the listing order, served from the names that begin with `lower_prefix`
  // (DirectoryNames::VisitWithPrefix).
  template <class Visit>
  [[nodiscard]] Result<> VisitVisible(const AbsolutePath& path, KeptDirectories::Look look,
                                      EntryKind kind, const Text& lower_prefix, const Visit& visit);
  // Starts the listing of `pattern` from the names looked at as `look` says.
  [[nodiscard]] FsStatus StartListingWith(const Text& pattern, KeptDirectories::Look look);

  SystemCalls& calls_;
  std::vector<DriveRoot> drives_;
  char32_t current_drive_ = 0;
  std::map<char32_t, std::vector<Text>> current_directories_;
  KeptDirectories directories_;
  ResolvedDirectories resolved_;
  DirectoryReleases releases_;
  // The open listing, its names as the directory's names store them, one
  // after another, so a listing of a million names stays small.
  std::string listing_names_;
  std::vector<std::uint32_t> listing_ends_;
  size_t listing_next_ = 0;
  NamedPath listing_pattern_;  // the open listing's pattern, split, kept for the next
  // The paths, keys and host names of the move under way, kept from one
  // move to the next, so that a run of thousands of moves reuses their
  // storage instead of making it anew for each.
  struct MoveInHand {
    NamedPath from;
    NamedPath to;
    Text from_on_disk;
    DirectoryNames::Key from_key;
    DirectoryNames::Key to_key;
    std::string from_host;
    std::string to_host;
  };
  MoveInHand move_;
};

}  // namespace quillmoor
