#pragma once

#include <optional>
#include <string>

#include "core/drive_services.h"
#include "core/text.h"

namespace quillmoor {

/// Where a folder named on the command line stands: the directory in the
/// form the directory list shows it ("C:\srv\photos\inbox"), or why it cannot
/// be opened ("no such directory").
struct FolderPlace {
  std::optional<Text> directory;
  std::string problem;  // set when there is no directory
};

/// `given` is a drive path when it begins with a drive letter and a colon
/// ("C:\srv\photos", "c:photos"), and a host path otherwise ("/srv/photos",
/// "photos", relative to the working directory, through symbolic links). A
/// host path is found on the drive of `files` whose root holds its real path
/// most closely.
[[nodiscard]] FolderPlace PlaceOfFolder(const std::string& given, DriveServices& files);

}  // namespace quillmoor
