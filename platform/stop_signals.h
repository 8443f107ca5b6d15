#pragma once

namespace quillmoor {

/// SIGINT, SIGTERM and SIGHUP ask the program to stop between two steps:
/// a move in hand is never broken off (calls restart after the signal).
void StopOnSignals();

/// Whether a stop signal has come.
[[nodiscard]] bool StopRequested();

/// A descriptor that turns readable once a stop signal has come, -1 before
/// StopOnSignals. A wait that polls it cannot miss a signal that came just
/// before the wait began, which a flag looked at before the wait would.
[[nodiscard]] int StopSignalDescriptor();

}  // namespace quillmoor
