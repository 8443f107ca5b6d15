#pragma once

#include <span>
#include <vector>

#include "core/dos_path.h"
#include "core/file_services.h"
#include "core/result.h"
#include "core/text.h"
#include "platform/directory_cache.h"
#include "platform/drive_table.h"
#include "platform/file_descriptor.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// An open directory of a lettered drive and its place in drive form, with
/// the names as they stand on disk; closed when it goes.
struct OpenDirectory {
  FileDescriptor fd;
  AbsolutePath place;
};

/// Opens the directory `names` below the root of `drive`. Each name is looked
/// up exactly first, then as the one entry that equals it ignoring case; each
/// step must be a real directory, never a symbolic link, so nothing reached
/// through here lies outside the drive's own tree. NotReady when the drive's
/// root cannot be opened, NotFound, Ambiguous, BadName for a name that cannot
/// exist on a lettered drive.
[[nodiscard]] Result<OpenDirectory> OpenDirectoryAt(SystemCalls& calls, DirectoryCache& cache,
                                                    const DriveRoot& drive,
                                                    const std::vector<Text>& names);

/// Opens the directory `names` below the open directory `parent`, which
/// stays open, looking up each name as OpenDirectoryAt does; `names` is not
/// empty.
[[nodiscard]] Result<OpenDirectory> OpenDirectoryBelow(SystemCalls& calls, DirectoryCache& cache,
                                                       const OpenDirectory& parent,
                                                       std::span<const Text> names);

/// Ok when the root of `drive` can be opened, else NotReady.
[[nodiscard]] Result<> CheckDriveReady(SystemCalls& calls, const DriveRoot& drive);

}  // namespace quillmoor
