#include "cli/folder_argument.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/dos_path.h"
#include "core/host_text.h"

namespace quillmoor {

namespace {

bool IsDrivePath(const std::string& given) {
  const bool letter = given.size() >= 2 && ((given[0] >= 'A' && given[0] <= 'Z') ||
                                            (given[0] >= 'a' && given[0] <= 'z'));
  return letter && given[1] == ':';
}

FolderPlace Problem(std::string why) { return FolderPlace{std::nullopt, std::move(why)}; }

// The host folder in drive form, or why it has none.
FolderPlace PlaceOfHostFolder(const std::string& given, DriveServices& files) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(given.c_str(), nullptr),
                                                         &std::free);
  if (!real) {
    return Problem(errno == ENOENT ? "no such directory" : std::strerror(errno));
  }
  struct stat status {};
  if (::stat(real.get(), &status) != 0) return Problem(std::strerror(errno));
  if (!S_ISDIR(status.st_mode)) return Problem("not a directory");
  const std::optional<Text> drive_path = files.DrivePathOfHost(real.get());
  if (!drive_path) return Problem("on no drive, or a name in its path can be on no drive");
  std::optional<Text> directory = files.ResolveDirectory(*drive_path);
  if (!directory) return Problem("cannot be opened");
  return FolderPlace{std::move(directory), {}};
}

}  // namespace

FolderPlace PlaceOfFolder(const std::string& given, DriveServices& files) {
  if (given.empty()) return Problem("no such directory");
  if (!IsDrivePath(given)) return PlaceOfHostFolder(given, files);
  const Text path = FromHostBytes(given);
  const char32_t letter = DriveLetterOf(path);
  bool drive_known = false;
  for (const Text& drive : files.DriveTexts())
    drive_known = drive_known || DriveLetterOf(drive) == letter;
  if (!drive_known) return Problem("no such drive");
  std::optional<Text> directory = files.ResolveDirectory(path);
  if (!directory) return Problem("no such directory, or not a directory");
  return FolderPlace{std::move(directory), {}};
}

}  // namespace quillmoor
