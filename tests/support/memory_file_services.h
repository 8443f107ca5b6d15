#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dos_path.h"
#include "core/drive_services.h"
#include "core/host_text.h"
#include "core/text.h"
#include "platform/drive_table.h"
#include "tests/support/file_stamp.h"
#include "tests/support/memory_directory.h"

namespace quillmoor {

/// The kinds of request the in-memory services answer, to record them and to
/// fail only one kind on a path.
enum class FsOperation {
  MakeDriveCurrent,
  MakeDirectoryCurrent,
  StartListing,
  NextName,
  MakeDirectory,
  Move,
  RemoveDirectory,
  CurrentDirectoryOf,
  ResolveDirectory,
  ListSubdirectories,
  ListMatchingFiles,
  PutBack,
};

/// One request as the caller wrote it, and how it ended. `path` is the
/// drive text, path or pattern; `target` the second path of a move or the
/// patterns of a file list.
struct FsCall {
  FsOperation operation;
  Text path;
  Text target;
  FsStatus status;
  friend bool operator==(const FsCall&, const FsCall&) = default;
};

/// Prints the request, its texts and how it ended, for a test that fails.
inline void PrintTo(const FsCall& call, std::ostream* out) {
  static constexpr const char* kNames[] = {
      "MakeDriveCurrent",   "MakeDirectoryCurrent", "StartListing",
      "NextName",           "MakeDirectory",        "Move",
      "RemoveDirectory",    "CurrentDirectoryOf",   "ResolveDirectory",
      "ListSubdirectories", "ListMatchingFiles",    "PutBack"};
  *out << kNames[static_cast<int>(call.operation)] << "(" << ToHostBytes(call.path);
  if (!call.target.empty()) *out << ", " << ToHostBytes(call.target);
  *out << ") => " << StatusName(call.status);
}

/// Drive-lettered file services over an in-memory disk, for tests and the
/// benchmark: lettered drives with their own current directories, drives
/// that are not ready, files with bytes, a modification time and permission
/// bits, sub-directories, hidden files (a name beginning with "."), lookup
/// that ignores letter case, wildcard listings taken as snapshots. It can be
/// told to fail any request on a path, and it records every request but
/// NextName.
///
/// Seeding and inspection work behind the services' back: they take paths
/// "X:\a\b" with exact names, are neither recorded nor failed, and ignore
/// whether a drive is ready. Seeding makes missing directories on the way.
class MemoryFileServices : public DriveServices {
 public:
  /// The first drive added becomes the current drive; a drive's current
  /// directory is its root until something makes another current.
  void AddDrive(char32_t letter, const Text& volume_name, bool ready = true);
  void SetDriveReady(char32_t letter, bool ready);
  void AddDirectory(const Text& path);
  void AddFile(const Text& path, const std::string& content);
  /// Plants a file whose name may hold what a path cannot: "a\b", "a:b".
  void AddFileNamed(const Text& directory, const Text& name, const std::string& content);
  void SetStamp(const Text& path, const FileStamp& stamp);
  void SetProgramFolder(const Text& folder);
  /// Gives a drive another host folder than "/X", for drive X:, which it
  /// has from the start: "C:\\PICS" is "/C/PICS".
  void SetHostFolder(char32_t letter, const std::string& folder);
  void SetCurrentDrive(char32_t letter);
  /// Makes `path` current on its drive, resolved as the services would.
  void SetCurrentDirectory(const Text& path);

  /// Every later request on `path` (or only those of kind `only`) fails with
  /// `status` and changes nothing. The path is resolved now and compared
  /// ignoring case. A request is on the paths it names and, for a move or a
  /// new directory, on the directories that hold them; a listing and its
  /// NextName are on the directory listed; MakeDriveCurrent on the root.
  void FailOn(const Text& path, FsStatus status, std::optional<FsOperation> only = std::nullopt);

  [[nodiscard]] bool Exists(const Text& path) const;
  [[nodiscard]] std::optional<std::string> Content(const Text& path) const;
  [[nodiscard]] std::optional<FileStamp> Stamp(const Text& path) const;
  /// The names of a directory's files and sub-directories, hidden ones
  /// included, in the listing order.
  [[nodiscard]] std::vector<Text> Entries(const Text& directory) const;

  [[nodiscard]] const std::vector<FsCall>& Calls() const { return calls_; }
  /// The paths of the directories made, as the caller wrote them.
  [[nodiscard]] std::vector<Text> DirectoriesMade() const;
  /// The (from, to) paths of the moves done, as the caller wrote them.
  [[nodiscard]] std::vector<std::pair<Text, Text>> MovesDone() const;
  /// The pattern of every listing started, whether it succeeded or not.
  [[nodiscard]] std::vector<Text> ListingsStarted() const;

  [[nodiscard]] FsStatus MakeDriveCurrent(const Text& drive) override;
  [[nodiscard]] FsStatus MakeDirectoryCurrent(const Text& path) override;
  [[nodiscard]] FsStatus StartListing(const Text& pattern) override;
  [[nodiscard]] bool NextNameInto(Text& name) override;
  [[nodiscard]] FsStatus MakeDirectory(const Text& path) override;
  [[nodiscard]] FsStatus Move(const Text& from, const Text& to) override;

  [[nodiscard]] std::vector<Text> DriveTexts() override;
  [[nodiscard]] char32_t CurrentDrive() override { return current_drive_; }
  [[nodiscard]] Result<Text> CurrentDirectoryOf(const Text& drive) override;
  [[nodiscard]] Result<Text> ResolveDirectory(const Text& path) override;
  [[nodiscard]] Result<std::vector<Text>> ListSubdirectories(const Text& directory) override;
  [[nodiscard]] Result<std::vector<Text>> ListMatchingFiles(const Text& directory,
                                                            const Text& patterns) override;
  [[nodiscard]] FsStatus RemoveDirectory(const Text& path) override;
  [[nodiscard]] FsStatus PutBack(const Text& from, const Text& to) override;
  /// Nothing to make cheaper here.
  void ExpectPutBacks(const Text& /*directory*/, const PackedTexts& /*names*/) override {}
  [[nodiscard]] Result<Text> ProgramFolder() override;
  [[nodiscard]] Result<std::string> HostPath(const Text& path) override;
  [[nodiscard]] Result<Text> DrivePathOfHost(std::string_view host_path) override;
  /// The disk holds only the drives, with no links and no working directory:
  /// a host path is absolute, and its names are exact.
  [[nodiscard]] NamedFolder FolderNamed(const std::string& given) override;
  [[nodiscard]] Result<std::string> ReadSmallHostFile(
      const std::string& host_path, std::size_t largest,
      std::chrono::steady_clock::time_point deadline, std::stop_token stop) override;

 private:
  struct Drive {
    Text volume_name;
    bool ready = true;
    MemoryDirectory root;
    AbsolutePath current;  // names as stored
  };
  struct InjectedFailure {
    AbsolutePath path;  // names lower-cased
    FsStatus status;
    std::optional<FsOperation> only;
  };
  // A directory reached through the services, and its path with the names
  // as stored.
  struct Reached {
    FsStatus status = FsStatus::Ok;
    MemoryDirectory* directory = nullptr;
    AbsolutePath stored;
  };

  [[nodiscard]] std::optional<AbsolutePath> Resolve(const Text& path) const;
  [[nodiscard]] AbsolutePath Resolve(const DosPath& path) const;
  [[nodiscard]] Reached Reach(const AbsolutePath& path);
  [[nodiscard]] std::optional<FsStatus> Injected(FsOperation operation,
                                                 std::initializer_list<AbsolutePath> paths) const;
  FsStatus Record(FsOperation operation, const Text& path, const Text& target, FsStatus status);
  // A Move or a PutBack.
  [[nodiscard]] FsStatus MoveFile(FsOperation operation, const Text& from, const Text& to);
  // The directory reached with `operation` and recorded under it when that
  // fails, for the window's queries.
  [[nodiscard]] Result<Reached> ReachForQuery(FsOperation operation, const Text& path,
                                              const Text& target);
  [[nodiscard]] const MemoryDirectory* ExactDirectory(const AbsolutePath& path) const;
  [[nodiscard]] const MemoryEntry* ExactEntry(const Text& path) const;
  [[nodiscard]] MemoryDirectory* MakeExactDirectory(const AbsolutePath& path);

  std::map<char32_t, Drive> drives_;
  char32_t current_drive_ = 0;
  std::optional<Text> program_folder_;
  std::vector<DriveRoot> host_folders_;
  std::vector<InjectedFailure> failures_;
  std::vector<FsCall> calls_;
  std::vector<Text> listing_;
  std::size_t listing_next_ = 0;
  AbsolutePath listing_directory_;
};

}  // namespace quillmoor
