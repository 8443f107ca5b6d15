#pragma once

#include <cstddef>

#include "core/run_observer.h"

namespace quillmoor {

/// Hands all that a run tells to a wrapped observer; one that hears a run
/// beside it overrides only what it also hears.
class ForwardingRunObserver : public RunObserver {
 public:
  explicit ForwardingRunObserver(RunObserver& wrapped) : wrapped_(wrapped) {}

  void Planned(const RunPlan& plan) override { wrapped_.Planned(plan); }
  void MakingDirectory(std::size_t sub_directory) override {
    wrapped_.MakingDirectory(sub_directory);
  }
  void MadeDirectory(std::size_t sub_directory) override { wrapped_.MadeDirectory(sub_directory); }
  void Unplanned(const PlannedMove& move) override { wrapped_.Unplanned(move); }
  void Moved(std::size_t move, FsStatus result) override { wrapped_.Moved(move, result); }
  void Listed(const MoveLine& line) override { wrapped_.Listed(line); }

 private:
  RunObserver& wrapped_;
};

}  // namespace quillmoor
