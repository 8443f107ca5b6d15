/*
 * Turns a folder named on the command line into the directory and the drive text that a run takes,
 * or into words for why there is none. FolderNamed does the lookup; the code here only picks
 * between its directory and its problem.
 */
#include "cli/folder_argument.h"

#include "core/result.h"

#include "core/dos_path.h"

namespace quillmoor {

namespace {

// What the command line says of a folder that stands for no directory.
std::string ProblemWords(const NamedFolder& named) {
  switch (named.problem) {
    // Not reached from PlaceOfFolder, which asks for words only when there is a problem.
    case FolderProblem::None: break;
    case FolderProblem::NoSuchDrive: return "no such drive";
    case FolderProblem::NoDirectory: return "no such directory, or not a directory";
    case FolderProblem::NoSuchEntry: return "no such directory";
    case FolderProblem::NotADirectory: return "not a directory";
    case FolderProblem::OnNoDrive: return "on no drive, or a name in its path can be on no drive";
    case FolderProblem::CannotOpen: return "cannot be opened";
    case FolderProblem::HostRefused: return HostErrorWords(named.error);
  }
  return {};
}

}  // namespace

FolderPlace PlaceOfFolder(const std::string& given, DriveServices& files) {
  NamedFolder named = files.FolderNamed(given);
  // A file stands for no folder here.
  if (named.problem != FolderProblem::None) return FolderPlace{std::nullopt, ProblemWords(named)};
  return FolderPlace{std::move(named.directory), {}};
}

Text DriveTextOf(DriveServices& files, const Text& directory) {
  for (const Text& drive : files.DriveTexts()) {
    if (DriveLetterOf(drive) == DriveLetterOf(directory)) return drive;
  }
  // No listed drive has that letter, so the first two codes stand in: "C:\PICS" gives "C:".
  return directory.substr(0, 2);
}

}  // namespace quillmoor
