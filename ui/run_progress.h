#pragma once

#include <functional>

#include "core/forwarding_run_observer.h"

namespace quillmoor {

/// Hands the run's news on to `record` and shows its progress: `show` gets
/// the files moved so far out of the files to move.
class RunProgress : public ForwardingRunObserver {
 public:
  RunProgress(RunObserver& record, std::function<void(int done, int total)> show)
      : ForwardingRunObserver(record), show_(std::move(show)) {}

  void Planned(const RunPlan& plan) override;
  void Unplanned(const PlannedMove& move) override;
  void Moved(std::size_t move, FsStatus result) override;

 private:
  std::function<void(int, int)> show_;
  int done_ = 0;
  int total_ = 0;
};

}  // namespace quillmoor
