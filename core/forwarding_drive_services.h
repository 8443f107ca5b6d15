#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/drive_services.h"
#include "core/forwarding_file_services.h"

namespace quillmoor {

/// Hands every call of the drive services to wrapped ones. The calls of a
/// run go through the file services' forwarder and its hook; the others are
/// single answers to the window, the command line or Undo, handed on as they
/// are. A decorator overrides only what it changes.
class ForwardingDriveServices : public FileServicesForwarder<DriveServices> {
 public:
  using FileServicesForwarder<DriveServices>::FileServicesForwarder;

  [[nodiscard]] std::vector<Text> DriveTexts() override { return wrapped().DriveTexts(); }
  [[nodiscard]] char32_t CurrentDrive() override { return wrapped().CurrentDrive(); }
  [[nodiscard]] Result<Text> CurrentDirectoryOf(const Text& drive) override {
    return wrapped().CurrentDirectoryOf(drive);
  }
  [[nodiscard]] Result<Text> ResolveDirectory(const Text& path) override {
    return wrapped().ResolveDirectory(path);
  }
  [[nodiscard]] Result<std::vector<Text>> ListSubdirectories(const Text& directory) override {
    return wrapped().ListSubdirectories(directory);
  }
  [[nodiscard]] Result<std::vector<Text>> ListMatchingFiles(const Text& directory,
                                                            const Text& patterns) override {
    return wrapped().ListMatchingFiles(directory, patterns);
  }
  [[nodiscard]] FsStatus RemoveDirectory(const Text& path) override {
    return wrapped().RemoveDirectory(path);
  }
  [[nodiscard]] FsStatus PutBack(const Text& from, const Text& to) override {
    return wrapped().PutBack(from, to);
  }
  void ExpectPutBacks(const Text& directory, const PackedTexts& names) override {
    wrapped().ExpectPutBacks(directory, names);
  }
  [[nodiscard]] Result<Text> ProgramFolder() override { return wrapped().ProgramFolder(); }
  [[nodiscard]] Result<std::string> HostPath(const Text& path) override {
    return wrapped().HostPath(path);
  }
  [[nodiscard]] Result<Text> DrivePathOfHost(std::string_view host_path) override {
    return wrapped().DrivePathOfHost(host_path);
  }
  [[nodiscard]] NamedFolder FolderNamed(const std::string& given) override {
    return wrapped().FolderNamed(given);
  }
  [[nodiscard]] Result<std::string> ReadSmallHostFile(
      const std::string& host_path, std::size_t largest,
      std::chrono::steady_clock::time_point deadline, std::stop_token stop) override {
    return wrapped().ReadSmallHostFile(host_path, largest, deadline, std::move(stop));
  }
};

}  // namespace quillmoor
