/*
 * Recognizes a drive path and finds its directory, looking for the drive's letter first so that an
 * absent drive and an absent directory are told apart.
 */
#include "core/named_folder.h"

#include <algorithm>
#include <utility>

#include "core/dos_path.h"
#include "core/drive_services.h"

namespace quillmoor {

bool IsDrivePathNamed(std::string_view given) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  // The length is tested first, so "" and "C" fail before given[1] is read.
  return given.size() >= 2 && letter(given[0]) && given[1] == ':';
}

NamedFolder FolderOfDrivePath(DriveServices& drives, const Text& path) {
  const char32_t letter = DriveLetterOf(path);
  const std::vector<Text> texts = drives.DriveTexts();
  // An empty drive list also ends in NoSuchDrive.
  if (std::ranges::none_of(
          texts, [letter](const Text& drive) { return DriveLetterOf(drive) == letter; })) {
    return {std::nullopt, FolderProblem::NoSuchDrive};
  }
  Result<Text> directory = drives.ResolveDirectory(path);
  if (!directory.Ok()) {
    return {std::nullopt, FolderProblem::NoDirectory};
  }
  return {std::move(*directory)};
}

}  // namespace quillmoor
