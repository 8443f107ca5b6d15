/*
 * Counts a run's moves and reports the count after handing each piece of news on.
 */
#include "ui/run_progress.h"

namespace quillmoor {

void RunProgress::Planned(const RunPlan& plan) {
  ForwardingRunObserver::Planned(plan);
  total_ = static_cast<int>(plan.moves.size());
  show_(0, total_);
}

void RunProgress::Unplanned(const PlannedMove& move) {
  ForwardingRunObserver::Unplanned(move);
  // The new total is first shown by the next Moved.
  ++total_;
}

void RunProgress::Moved(std::size_t move, FsStatus result) {
  ForwardingRunObserver::Moved(move, result);
  show_(++done_, total_);
}

}  // namespace quillmoor
