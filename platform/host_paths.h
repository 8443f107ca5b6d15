#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/text.h"
#include "platform/drive_table.h"

// Where the drives' places lie on the host, and back: the one mapping
// between drive-lettered paths and host paths.
namespace quillmoor {

/// A host folder in drive form: the drive whose root is the longest leading
/// part of `host_path`, and the names below it. Fails with NotFound when no
/// drive holds the path, BadName when it is relative or one of its names
/// cannot exist on a lettered drive.
///   "/media/ann/STICK/pics" with C: "/" and D: "/media/ann/STICK" => D, {"pics"}
struct DrivePlace {
  char32_t drive = 0;
  std::vector<Text> components;
};
[[nodiscard]] Result<DrivePlace> PlaceOfHostPath(std::string_view host_path,
                                                 const std::vector<DriveRoot>& drives);

/// The host path of the place `components` below the root of `drive`; the
/// inverse of PlaceOfHostPath.
///   D: "/media/ann/STICK", {"pics", "Beach"} => "/media/ann/STICK/pics/Beach"
[[nodiscard]] std::string HostPathOf(const DriveRoot& drive, const std::vector<Text>& components);

/// The host path of a drive-lettered path that names its drive and begins at
/// its root; fails with NotFound for a drive not in `drives`, BadName for a
/// path that is not absolute and for "." or ".." in it. Letter case is kept as written, so give it
/// a display form (names as they stand on disk).
///   "C:\home\ann"                          => "/home/ann"
///   "D:\pics" (D: is "/media/ann/STICK")   => "/media/ann/STICK/pics"
///   "C:pics", "\pics", "Z:\" (no Z:)       => fails
[[nodiscard]] Result<std::string> HostPathOfDrivePath(const Text& path,
                                                      const std::vector<DriveRoot>& drives);

/// The display form of an absolute host path: the drive whose root holds it
/// (the deepest root wins) and the names below that root, failing as
/// PlaceOfHostPath does ("." and ".." are names that cannot exist).
///   "/home/ann"                  => "C:\home\ann"
///   "/media/ann/STICK/pics"      => "D:\pics"
///   "pics", "/home/a*b"          => fails
[[nodiscard]] Result<Text> DrivePathOfHostPath(std::string_view host_path,
                                               const std::vector<DriveRoot>& drives);

}  // namespace quillmoor
