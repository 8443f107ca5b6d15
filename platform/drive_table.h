#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text.h"

namespace quillmoor {

/// One lettered drive: its letter, the host folder that is its root, and the
/// volume name its text shows.
struct DriveRoot {
  char32_t letter = 0;  // upper case
  std::string folder;   // host path; "/" for C:
  Text volume;
  friend bool operator==(const DriveRoot&, const DriveRoot&) = default;
};

/// Prints "D: /media/ann/STICK [STICK]", for a test that fails.
void PrintTo(const DriveRoot& drive, std::ostream* out);

/// The drives a desktop user sees: C: is "/", then from D: on the mount
/// points strictly below /media, /run/media/USER and /mnt found in
/// `mount_table` (the text of /proc/self/mounts), in the byte order of their
/// paths so the letters do not depend on the order of mounting. A mount point
/// listed twice gets one letter; letters end at Z.
///   "/dev/sdb1 /media/ann/USBSTICK vfat rw 0 0" => C: "/" [root], D: [USBSTICK]
[[nodiscard]] std::vector<DriveRoot> DrivesFromMountTable(std::string_view mount_table,
                                                          std::string_view user);

/// The drives of this machine: DrivesFromMountTable over /proc/self/mounts
/// for the user the process runs as.
[[nodiscard]] std::vector<DriveRoot> DrivesOfThisMachine();

/// The drives of an explicit table, letter to host folder, in letter order;
/// the volume name is the folder's last component ("root" for "/").
///   {'T', "/tmp/q/t"} => T: "/tmp/q/t" [t]
[[nodiscard]] std::vector<DriveRoot> DrivesFromFolders(
    const std::vector<std::pair<char32_t, std::string>>& folders);

}  // namespace quillmoor
