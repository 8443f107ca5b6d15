#pragma once

#include <functional>

#include "core/forwarding_file_services.h"

namespace quillmoor {

/// File services that look finished once a stop is asked for: every listing
/// ends and nothing more is created, so a run stops between two moves and
/// what it moved so far stands, with its lines in the move list. A move
/// always goes through: its name was listed before the stop, and the run
/// writes its line whatever the move gives.
class StoppableFileServices : public ForwardingFileServices {
 public:
  StoppableFileServices(FileServices& files, std::function<bool()> stop_requested)
      : ForwardingFileServices(files), stop_requested_(std::move(stop_requested)) {}

  [[nodiscard]] FsStatus StartListing(const Text& pattern) override;
  [[nodiscard]] bool NextNameInto(Text& name) override;
  [[nodiscard]] FsStatus MakeDirectory(const Text& path) override;

  /// Whether a stop was asked for and has taken effect.
  [[nodiscard]] bool stopped() const { return stopped_; }

 private:
  [[nodiscard]] bool Stopping();

  std::function<bool()> stop_requested_;
  bool stopped_ = false;
};

}  // namespace quillmoor
