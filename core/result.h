#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "core/file_services.h"

namespace quillmoor {

/// Why a call across a seam failed: the status the caller acts on, and the
/// host's error number behind it, 0 when no host call failed (the layer or
/// the store found the fault itself: a name that cannot exist, an ambiguous
/// one, a record of another user).
struct Failure {
  FsStatus status = FsStatus::Failed;
  int error = 0;
  friend bool operator==(const Failure&, const Failure&) = default;
};

/// The host's own words for an error number, "Input/output error" for EIO:
/// the detail shown or logged beside a status's own words.
[[nodiscard]] std::string HostErrorWords(int error);

/// The value of a step that gives nothing back.
struct Done {};

/// What a call across a seam, or a step of the layer below it, gives back:
/// its value, or the Failure it ended in. A host call gives its error with
/// its result, so nothing has to save errno before the next call overwrites
/// it.
template <class T = Done>
class [[nodiscard]] Result {
 public:
  Result() requires std::is_same_v<T, Done>
  = default;
  Result(T value) : value_(std::move(value)) {}   // NOLINT: a value is a success
  Result(Failure failure) : failure_(failure) {}  // NOLINT: so is a failure a result

  [[nodiscard]] bool Ok() const { return failure_.status == FsStatus::Ok; }
  [[nodiscard]] FsStatus Status() const { return failure_.status; }
  /// The host's error number; 0 on success or for a fault of the layer's own.
  [[nodiscard]] int Error() const { return failure_.error; }
  /// The failure, to be passed on as the result of a caller.
  [[nodiscard]] Failure Fault() const { return failure_; }

  /// The value, or `fallback` for a failure.
  [[nodiscard]] T ValueOr(T fallback) const { return Ok() ? value_ : std::move(fallback); }

  [[nodiscard]] T& operator*() { return value_; }
  [[nodiscard]] const T& operator*() const { return value_; }
  [[nodiscard]] T* operator->() { return &value_; }
  [[nodiscard]] const T* operator->() const { return &value_; }

 private:
  T value_{};
  Failure failure_{FsStatus::Ok, 0};
};

}  // namespace quillmoor
