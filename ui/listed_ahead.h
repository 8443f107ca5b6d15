#pragma once

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/forwarding_drive_services.h"

namespace quillmoor {

/// The drive services, with a directory that a window is about to open
/// resolved and listed on a thread of its own while the window is made: the
/// window's first asking for that directory, for its sub-directories and for
/// its files of the given patterns waits for that reading and is answered
/// with what it read. The drive texts and the current drive are taken before
/// the reading starts and answered from there until a call reaches the
/// services; every call that reaches them first waits for the reading to
/// end, so the services are never asked twice at once. Calls that only tell
/// what the services hold (the drive texts, the current drive, host paths,
/// small files) keep the answers read ahead; the first other call lets the
/// rest of them go, so none outlives a change.
class ListedAhead : public ForwardingDriveServices {
 public:
  /// Starts reading `directory` (nothing when it is empty) and its files
  /// matching `patterns` as the window asks for them. `files` outlives this.
  ListedAhead(DriveServices& files, Text directory, Text patterns);
  ~ListedAhead() override;
  ListedAhead(const ListedAhead&) = delete;
  ListedAhead& operator=(const ListedAhead&) = delete;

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
  /// Returns once the reading has ended.
  void WaitForReading();

  DriveServices& files_;
  const Text directory_;
  const Text patterns_;
  std::optional<std::vector<Text>> drive_texts_;
  std::optional<char32_t> current_drive_;
  std::optional<Result<Text>> resolved_;
  Text listed_;  // the resolved directory, which the lists below are of
  std::optional<Result<std::vector<Text>>> subdirectories_;
  std::optional<Result<std::vector<Text>>> files_listed_;
  std::thread reading_;
};

}  // namespace quillmoor
