#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "platform/drive_table.h"

namespace quillmoor {

/// A host folder in drive form: the drive whose root is the longest leading
/// part of `host_path`, and the names below it. Fails when no drive holds the
/// path or one of its names cannot exist on a lettered drive.
///   "/media/ann/STICK/pics" with C: "/" and D: "/media/ann/STICK" => D, {"pics"}
struct DrivePlace {
  char32_t drive = 0;
  std::vector<Text> components;
};
[[nodiscard]] std::optional<DrivePlace> PlaceOfHostPath(std::string_view host_path,
                                                        const std::vector<DriveRoot>& drives);

/// The host path of the place `components` below the root of `drive`; the
/// inverse of PlaceOfHostPath.
///   D: "/media/ann/STICK", {"pics", "Beach"} => "/media/ann/STICK/pics/Beach"
[[nodiscard]] std::string HostPathOf(const DriveRoot& drive, const std::vector<Text>& components);

}  // namespace quillmoor
