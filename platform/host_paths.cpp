#include "platform/host_paths.h"

#include "core/dos_path.h"
#include "platform/host_names.h"

namespace quillmoor {

std::optional<std::string> HostPathOfDrivePath(const Text& path,
                                               const std::vector<DriveRoot>& drives) {
  const std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed || parsed->drive == 0 || !parsed->rooted) return std::nullopt;
  for (const Text& name : parsed->components) {
    if (IsDotName(name)) return std::nullopt;
  }
  for (const DriveRoot& drive : drives) {
    if (drive.letter == parsed->drive) return HostPathOf(drive, parsed->components);
  }
  return std::nullopt;
}

std::optional<Text> DrivePathOfHostPath(std::string_view host_path,
                                        const std::vector<DriveRoot>& drives) {
  std::optional<DrivePlace> place = PlaceOfHostPath(host_path, drives);
  if (!place) return std::nullopt;
  return FormatDosPath(AbsolutePath{place->drive, std::move(place->components)});
}

}  // namespace quillmoor
