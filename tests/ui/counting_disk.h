#pragma once

// Drive services that count the looks at each place: the drive's current
// directory, a directory resolved, its sub-directories listed, its files
// listed. On a share every look is a round trip.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/forwarding_drive_services.h"

namespace quillmoor {

class CountingDisk : public ForwardingDriveServices {
 public:
  using ForwardingDriveServices::ForwardingDriveServices;

  Result<Text> CurrentDirectoryOf(const Text& drive) override {
    ++looks[{"current directory", drive.substr(0, 1)}];
    return ForwardingDriveServices::CurrentDirectoryOf(drive);
  }
  Result<Text> ResolveDirectory(const Text& path) override {
    ++looks[{"resolve", path}];
    return ForwardingDriveServices::ResolveDirectory(path);
  }
  Result<std::vector<Text>> ListSubdirectories(const Text& directory) override {
    ++looks[{"directories", directory}];
    return ForwardingDriveServices::ListSubdirectories(directory);
  }
  Result<std::vector<Text>> ListMatchingFiles(const Text& directory,
                                              const Text& patterns) override {
    ++looks[{"files", directory}];
    return ForwardingDriveServices::ListMatchingFiles(directory, patterns);
  }

  std::map<std::pair<std::string, Text>, int> looks;
};

}  // namespace quillmoor
