#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/forwarding_drive_services.h"

namespace quillmoor {

/// The drive services, with a directory that a window is about to open
/// resolved and listed before the window is made, while other work for the
/// window runs on a thread of its own: the window's first asking for that
/// directory, for its sub-directories and for its files of the given patterns
/// is answered with what was read then. Calls that only tell what the
/// services hold (the drive texts, the current drive, host paths, small
/// files) are handed on and keep those answers; the first other call that
/// reaches the services lets the rest of them go, so none outlives a change.
class ListedAhead : public ForwardingDriveServices {
 public:
  /// Reads `directory` (nothing when it is empty) and its files matching
  /// `patterns` as the window asks for them, while `meanwhile` runs; returns
  /// once both are done. `files` outlives this.
  ListedAhead(DriveServices& files, Text directory, Text patterns,
              const std::function<void()>& meanwhile);

  [[nodiscard]] std::vector<Text> DriveTexts() override;
  [[nodiscard]] char32_t CurrentDrive() override;
  [[nodiscard]] Result<Text> ResolveDirectory(const Text& path) override;
  [[nodiscard]] Result<std::vector<Text>> ListSubdirectories(const Text& directory) override;
  [[nodiscard]] Result<std::vector<Text>> ListMatchingFiles(const Text& directory,
                                                            const Text& patterns) override;
  [[nodiscard]] Result<std::string> HostPath(const Text& path) override;
  /// Any thread may call it, as the services allow.
  [[nodiscard]] Result<std::string> ReadSmallHostFile(
      const std::string& host_path, std::size_t largest,
      std::chrono::steady_clock::time_point deadline, std::stop_token stop) override;

 protected:
  void Reaching() override;

 private:
  void Read();

  DriveServices& files_;
  const Text directory_;
  const Text patterns_;
  std::optional<Result<Text>> resolved_;
  Text listed_;  // the resolved directory, which the lists below are of
  std::optional<Result<std::vector<Text>>> subdirectories_;
  std::optional<Result<std::vector<Text>>> files_listed_;
};

}  // namespace quillmoor
