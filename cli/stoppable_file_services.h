#pragma once

#include <functional>

#include "core/file_services.h"

namespace quillmoor {

/// File services that look finished once a stop is asked for: every listing
/// ends and nothing more is created or moved, so a run stops between two
/// moves and what it moved so far stands, with its lines in the move list.
class StoppableFileServices : public FileServices {
 public:
  StoppableFileServices(FileServices& files, std::function<bool()> stop_requested)
      : files_(files), stop_requested_(std::move(stop_requested)) {}

  [[nodiscard]] FsStatus MakeDriveCurrent(const Text& drive) override;
  [[nodiscard]] FsStatus MakeDirectoryCurrent(const Text& path) override;
  [[nodiscard]] FsStatus StartListing(const Text& pattern) override;
  [[nodiscard]] std::optional<Text> NextName() override;
  [[nodiscard]] FsStatus MakeDirectory(const Text& path) override;
  [[nodiscard]] FsStatus Move(const Text& from, const Text& to) override;
  [[nodiscard]] FsStatus RemoveDirectory(const Text& path) override;

  /// Whether a stop was asked for and has taken effect.
  [[nodiscard]] bool stopped() const { return stopped_; }

 private:
  [[nodiscard]] bool Stopping();

  FileServices& files_;
  std::function<bool()> stop_requested_;
  bool stopped_ = false;
};

}  // namespace quillmoor
