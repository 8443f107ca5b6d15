#pragma once

#include <QString>

#include "core/result.h"

namespace quillmoor {

// One spelling per key, here only.
inline constexpr char kDriveKey[] = "Drive";
inline constexpr char kDirectoryKey[] = "Directory";
inline constexpr char kMinFilesKey[] = "MinFiles";

/// The three remembered texts of group "DefaultLocation". Abstract so the
/// window's tests can use an in-memory store.
///
/// A failure carries no host error: the real store's library keeps it to
/// itself, so the status alone tells what went wrong.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  /// The stored text, the empty text when nothing is stored. Fails with
  /// NotReady when the store exists but cannot be opened, Failed when what it
  /// holds cannot be understood.
  [[nodiscard]] virtual Result<QString> read(const char* key) = 0;

  /// Stores one text; fails with Failed when it could not be stored, and the
  /// store then keeps what it held.
  [[nodiscard]] virtual Result<> write(const char* key, const QString& value) = 0;
};

}  // namespace quillmoor
