/*
 * Builds lists of drives, each a letter, a host folder and a volume name, from the mount table or
 * from given pairs. DrivesOfThisMachine reads the table and passes it with the user's name to
 * DrivesFromMountTable, which works on its arguments alone. There a line is cut to its mount
 * point, decoded and filtered by parent folder, and letters are given out only after sorting.
 */
#include "platform/drive_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <ostream>

#include "core/host_text.h"
#include "platform/user_account.h"

namespace quillmoor {

namespace {

constexpr char32_t kFirstMountedLetter = U'D';
constexpr char32_t kLastLetter = U'Z';

// The mount table writes a blank, a tab, a newline and a backslash inside a
// path as a backslash and three octal digits.
std::string DecodeMountField(std::string_view field) {
  std::string decoded;
  for (size_t i = 0; i < field.size(); ++i) {
    // The bound keeps all three digits inside the field. "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a
    // blank; a backslash without three octal digits after it is copied as it stands.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      const auto octal = [](char c) { return c >= '0' && c <= '7'; };
      if (std::all_of(digits.begin(), digits.end(), octal)) {
        decoded +=
            static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    decoded += field[i];
  }
  return decoded;
}

// The second blank-separated field of a mount table line.
std::string_view MountPointField(std::string_view line) {
  const size_t device_end = line.find(' ');
  // A line without a blank yields an empty field, which IsStrictlyBelow then rejects.
  if (device_end == std::string_view::npos) {
    return {};
  }
  const size_t start = device_end + 1;
  const size_t end = line.find(' ', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// `folder` comes without a trailing slash. For "/mnt", "/mnt/a" passes, while "/mnt" and "/mnt/"
// are too short and "/mntx/a" fails the slash test; the size test also keeps that index in range.
bool IsStrictlyBelow(std::string_view path, std::string_view folder) {
  return path.size() > folder.size() + 1 && path.substr(0, folder.size()) == folder &&
         path[folder.size()] == '/';
}

std::string LastComponent(std::string_view folder) {
  // One character is always left, so "/mnt/usb/" gives "usb" and "/" gives an empty text, which
  // VolumeOf names "root".
  while (folder.size() > 1 && folder.back() == '/') {
    folder.remove_suffix(1);
  }
  const size_t slash = folder.rfind('/');
  return std::string(slash == std::string_view::npos ? folder : folder.substr(slash + 1));
}

Text VolumeOf(std::string_view folder) {
  const std::string last = LastComponent(folder);
  return last.empty() || last == "/" ? Text(U"root") : FromHostBytes(last);
}

// The mount table, read with plain calls: a stream would first set up the
// C++ locales, which a start of the program needs nowhere else.
std::string MountTable() {
  std::string table;
  const int fd = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return table;
  std::array<char, 8192> buffer;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    // An error ends the reading like the table's end does, and what was read so far is used.
    if (got <= 0) break;
    table.append(buffer.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  return table;
}

char32_t UpperLetter(char32_t letter) {
  return letter >= U'a' && letter <= U'z' ? letter - U'a' + U'A' : letter;
}

}  // namespace

void PrintTo(const DriveRoot& drive, std::ostream* out) {
  *out << ToHostBytes(Text{drive.letter}) << ": " << drive.folder << " ["
       << ToHostBytes(drive.volume) << "]";
}

std::vector<DriveRoot> DrivesFromMountTable(std::string_view mount_table, std::string_view user) {
  const std::string user_media = "/run/media/" + std::string(user);
  std::vector<std::string> mount_points;
  while (!mount_table.empty()) {
    const size_t line_end = mount_table.find('\n');
    const std::string_view line = mount_table.substr(0, line_end);
    mount_table.remove_prefix(line_end == std::string_view::npos ? mount_table.size()
                                                                 : line_end + 1);
    // Decoded only after the split, since a decoded blank would look like the end of the field.
    const std::string point = DecodeMountField(MountPointField(line));
    if (IsStrictlyBelow(point, "/media") || IsStrictlyBelow(point, "/mnt") ||
        (!user.empty() && IsStrictlyBelow(point, user_media))) {
      mount_points.push_back(point);
    }
  }
  // Letters follow the byte order of the paths, not the order of mounting, and unique drops only
  // neighbours. With "/media/usb" and "/mnt/data" mounted these are D and E; without the first,
  // "/mnt/data" becomes D.
  std::sort(mount_points.begin(), mount_points.end());
  mount_points.erase(std::unique(mount_points.begin(), mount_points.end()), mount_points.end());

  std::vector<DriveRoot> drives{{U'C', "/", U"root"}};
  char32_t letter = kFirstMountedLetter;
  for (const std::string& point : mount_points) {
    // D to Z serve 23 mount points; those sorted after them get no drive.
    if (letter > kLastLetter) {
      break;
    }
    drives.push_back({letter++, point, VolumeOf(point)});
  }
  return drives;
}

std::vector<DriveRoot> DrivesOfThisMachine() {
  const std::string table = MountTable();
  // The user's name is asked of the password database only when some file
  // system is mounted where it would count.
  std::optional<UserAccount> account;
  if (table.find(" /run/media/") != std::string::npos) account = AccountOfThisUser();
  return DrivesFromMountTable(table, account ? account->name : std::string());
}

// Takes the folders as given and adds no C drive of its own. Pairs with the same letter, "d" and
// "D" included, all stay, in no fixed order among themselves.
std::vector<DriveRoot> DrivesFromFolders(
    const std::vector<std::pair<char32_t, std::string>>& folders) {
  std::vector<DriveRoot> drives;
  drives.reserve(folders.size());
  for (const auto& [letter, folder] : folders) {
    drives.push_back({UpperLetter(letter), folder, VolumeOf(folder)});
  }
  std::sort(drives.begin(), drives.end(),
            [](const DriveRoot& a, const DriveRoot& b) { return a.letter < b.letter; });
  return drives;
}

}  // namespace quillmoor
