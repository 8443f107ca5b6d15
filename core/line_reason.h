#pragma once

#include <cstddef>

#include "core/file_services.h"

namespace quillmoor {

/// Where a move list says why a file stayed where it was. The reason,
/// " (not moved: the disk is full)", begins at `at` in the list's text and
/// runs to the end of that line; `status` is the step's answer, so that a
/// window can say it in its own words and keep the rest of the line.
struct LineReason {
  std::size_t at = 0;
  FsStatus status = FsStatus::Failed;
  friend bool operator==(const LineReason&, const LineReason&) = default;
};

}  // namespace quillmoor
