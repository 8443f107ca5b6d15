#pragma once

#include <optional>

#include "core/result.h"

namespace quillmoor {

/// The value of a result, or nullopt for a failure, so that a test holds a
/// result against what it expects in one comparison.
template <class T>
[[nodiscard]] std::optional<T> ValueOf(const Result<T>& result) {
  if (!result.Ok()) return std::nullopt;
  return *result;
}

}  // namespace quillmoor
