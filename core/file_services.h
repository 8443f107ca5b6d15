#pragma once

#include <iosfwd>
#include <optional>

#include "core/text.h"

namespace quillmoor {

/// How a file-service call ended. "Not there" is an ordinary answer, kept
/// apart from a drive or disk that is broken.
enum class FsStatus {
  Ok,
  NotFound,           // no such drive, directory or file
  NoTargetDirectory,  // a move's target directory is missing or no directory
  AlreadyExists,      // an entry of that name exists, in any letter case
  NotReady,           // the drive cannot be opened
  NoPermission,
  DiskFull,
  Ambiguous,     // several entries match ignoring case and none exactly
  BadName,       // a name that cannot exist on a lettered drive
  NameTooLong,   // a name longer than the drive's file system allows
  NotEmpty,      // a directory to remove holds an entry
  Unreachable,   // the drive stopped answering (a share gone away); the step may have happened
  BeingWritten,  // another program is still writing the file
  Failed,        // any other failure of the host
};

/// The status's own name, "NotFound" for NotFound, and "?" for a value that
/// names no status; PrintTo gives it to a test that fails, in place of the
/// enum's bytes.
[[nodiscard]] const char* StatusName(FsStatus status);
void PrintTo(FsStatus status, std::ostream* out);

/// What the organizing run needs from a disk, and nothing more. Abstract so
/// the run can be driven by an in-memory double; the real drive-lettered
/// layer lives in platform/.
///
/// Paths are drive-lettered: "X:\a\b", "X:" (that drive's current
/// directory), "X:a" (relative to it), "\a" (the current drive's root),
/// "a\b" (relative to the current directory). "/" separates as well as "\".
/// Names are looked up exactly first, then ignoring letter case.
class FileServices {
 public:
  virtual ~FileServices() = default;

  /// Makes current the drive whose letter begins `drive` ("c: [root]" is C:).
  [[nodiscard]] virtual FsStatus MakeDriveCurrent(const Text& drive) = 0;

  /// Makes `path` the current directory of its drive. The current drive is
  /// not changed.
  [[nodiscard]] virtual FsStatus MakeDirectoryCurrent(const Text& path) = 0;

  /// Starts a listing of the plain files (no directories, no hidden files)
  /// matching `pattern`: a directory path, a separator and a wildcard part.
  /// Letter case is ignored; "*" stands for any run of characters and a
  /// trailing ".*" also matches names without a dot, so that a root followed
  /// by "*.*" matches every name that begins with it (WildcardPattern). The
  /// listing is a snapshot taken now, in a fixed order: by the name mapped
  /// to lower case, ties by the exact name. Starting a listing abandons the
  /// one before.
  /// A directory that cannot be read fails and leaves an empty listing.
  [[nodiscard]] virtual FsStatus StartListing(const Text& pattern) = 0;

  /// Starts a listing as StartListing does, for a run that lists again, root
  /// by root, a directory it has listed in full: the snapshot may be that
  /// earlier one with the changes made through these services since, so the
  /// run asks a slow drive once. A change another program made since may not
  /// show; the moves it hinders say so for themselves.
  [[nodiscard]] virtual FsStatus StartListingAgain(const Text& pattern) {
    return StartListing(pattern);
  }

  /// The next name of the open listing, without its directory, into `name`,
  /// whose storage is reused so that a listing of many names costs no text
  /// of its own for each; false, `name` left as it was, at its end (or when
  /// no listing is open).
  [[nodiscard]] virtual bool NextNameInto(Text& name) = 0;

  /// The next name as a text of its own; nullopt at the listing's end.
  [[nodiscard]] std::optional<Text> NextName();

  /// Creates the directory `path`. Fails with AlreadyExists when an entry of
  /// that name exists in any letter case.
  [[nodiscard]] virtual FsStatus MakeDirectory(const Text& path) = 0;

  /// Moves the file `from` to the path `to` (its directory and new name).
  /// Afterwards the file is either complete at `to` (name as given, content,
  /// modification time and permission bits intact) and gone from `from`, or
  /// still complete at `from`; never lost, never half-written under `to`.
  /// Never replaces: fails with AlreadyExists when the target directory holds
  /// an entry of that name in any letter case. Fails with NotFound when the
  /// source is missing and with NoTargetDirectory when the target's directory
  /// is missing or is no directory. A move that must copy fails with
  /// BeingWritten, the source left as it is, when another program holds the
  /// source open for writing or changes it before the copy is done.
  [[nodiscard]] virtual FsStatus Move(const Text& from, const Text& to) = 0;
};

}  // namespace quillmoor
