#pragma once

#include <optional>
#include <string_view>

#include "core/text.h"

namespace quillmoor {

class DriveServices;

/// Why a folder that the user named stands for no directory of the drives.
enum class FolderProblem {
  None,
  NoSuchDrive,    // a drive path on a drive that is not there
  NoDirectory,    // a drive path that leads to no directory
  NoSuchEntry,    // a host path to nothing
  NotADirectory,  // a host path to a file or another entry that is no folder
  OnNoDrive,      // a host folder outside every drive, or with a name no drive can hold
  CannotOpen,     // a directory on a drive that cannot be opened
  HostRefused,    // the host would not look; `error` says why
};

/// The directory that a folder named by the user stands for.
struct NamedFolder {
  /// In display form. For a host path to a file it is the directory that
  /// holds the file, and `problem` is NotADirectory.
  std::optional<Text> directory;
  FolderProblem problem = FolderProblem::None;
  int error = 0;  // the host's error number, for HostRefused
};

/// Whether a folder the user named is a drive path: a letter A to Z, in
/// either case, and a colon.
[[nodiscard]] bool IsDrivePathNamed(std::string_view given);

/// The directory of a drive path that the user named, as the drives' own
/// table and ResolveDirectory find it.
[[nodiscard]] NamedFolder FolderOfDrivePath(DriveServices& drives, const Text& path);

}  // namespace quillmoor
