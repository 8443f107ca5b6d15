#pragma once

#include <optional>

#include <QString>

namespace quillmoor {

// One spelling per key, here only.
inline constexpr char kDriveKey[] = "Drive";
inline constexpr char kDirectoryKey[] = "Directory";
inline constexpr char kMinFilesKey[] = "MinFiles";

/// The three remembered texts of group "DefaultLocation". Abstract so the
/// window's tests can use an in-memory store.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  /// The stored text, the empty text when nothing is stored; nullopt when the
  /// store cannot be read.
  [[nodiscard]] virtual std::optional<QString> read(const char* key) = 0;

  /// Stores one text; false when it could not be stored.
  [[nodiscard]] virtual bool write(const char* key, const QString& value) = 0;
};

}  // namespace quillmoor
