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

/// The directory of a folder named on the command line (FolderNamed); a
/// file is no directory here.
[[nodiscard]] FolderPlace PlaceOfFolder(const std::string& given, DriveServices& files);

/// The drive of `directory` as the drive list names it ("c: [root]"), the
/// way the window passes it to a run.
[[nodiscard]] Text DriveTextOf(DriveServices& files, const Text& directory);

}  // namespace quillmoor
