/*
 * Translates between host paths and drive-lettered ones, working on whole names rather than
 * characters. PlaceOfHostPath picks the drive and collects the names below its root, and
 * DrivePathOfHostPath formats that result. The other way, HostPathOfDrivePath parses and checks
 * the text, then HostPathOf joins the names to the drive's folder.
 */
#include "platform/host_paths.h"

#include <algorithm>

#include "core/dos_path.h"
#include "core/entry_path.h"
#include "core/host_text.h"

namespace quillmoor {

namespace {

// The host path's names, empty ones (from "//" or a trailing "/") left out.
std::vector<std::string_view> HostComponents(std::string_view path) {
  std::vector<std::string_view> components;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty()) {
      components.push_back(part);
    }
    // With no slash left the whole rest goes; npos + 1 would wrap to 0 and the loop would not end.
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
  }
  return components;
}

// Name by name, "/media/ann/STICK2" is not below "/media/ann/STICK". The size test keeps
// std::equal from reading past the end of path.
bool StartsWith(const std::vector<std::string_view>& path,
                const std::vector<std::string_view>& folder) {
  return folder.size() <= path.size() && std::equal(folder.begin(), folder.end(), path.begin());
}

}  // namespace

Result<DrivePlace> PlaceOfHostPath(std::string_view host_path,
                                   const std::vector<DriveRoot>& drives) {
  if (host_path.empty() || host_path.front() != '/') {
    return Failure{FsStatus::BadName};
  }
  const std::vector<std::string_view> path = HostComponents(host_path);
  const DriveRoot* best = nullptr;
  size_t best_depth = 0;
  for (const DriveRoot& drive : drives) {
    const std::vector<std::string_view> folder = HostComponents(drive.folder);
    // A root of "/" has no names and matches at depth 0, which the nullptr test lets through; a
    // root of three names then replaces it. At equal depth the earlier drive stays.
    if (StartsWith(path, folder) && (best == nullptr || folder.size() > best_depth)) {
      best = &drive;
      best_depth = folder.size();
    }
  }
  if (best == nullptr) {
    return Failure{FsStatus::NotFound};
  }
  DrivePlace place{best->letter, {}};
  for (size_t i = best_depth; i < path.size(); ++i) {
    Text name = FromHostBytes(path[i]);
    if (!IsEntryName(name)) {
      return Failure{FsStatus::BadName};
    }
    place.components.push_back(std::move(name));
  }
  return place;
}

std::string HostPathOf(const DriveRoot& drive, const std::vector<Text>& components) {
  std::string path = drive.folder;
  for (const Text& name : components) {
    // The folder "/" already ends in a slash: with {"home"} it gives "/home", not "//home".
    if (!path.ends_with('/')) path += '/';
    path += ToHostBytes(name);
  }
  return path;
}

Result<std::string> HostPathOfDrivePath(const Text& path, const std::vector<DriveRoot>& drives) {
  const std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed || parsed->drive == 0 || !parsed->rooted) return Failure{FsStatus::BadName};
  for (const Text& name : parsed->components) {
    if (IsDotName(name)) return Failure{FsStatus::BadName};
  }
  for (const DriveRoot& drive : drives) {
    if (drive.letter == parsed->drive) return HostPathOf(drive, parsed->components);
  }
  return Failure{FsStatus::NotFound};
}

Result<Text> DrivePathOfHostPath(std::string_view host_path, const std::vector<DriveRoot>& drives) {
  Result<DrivePlace> place = PlaceOfHostPath(host_path, drives);
  if (!place.Ok()) return place.Fault();
  return FormatDosPath(AbsolutePath{place->drive, std::move(place->components)});
}

}  // namespace quillmoor
