#pragma once

#include <QString>

#include "settings/settings_store.h"

namespace quillmoor {

/// The per-user store: an INI file kept by QSettings under organization and
/// application "Quillmoor" ($XDG_CONFIG_HOME/Quillmoor/Quillmoor.ini on
/// Linux), group "DefaultLocation". Every call opens the file afresh, so each
/// write is stored by itself.
class QSettingsStore : public SettingsStore {
 public:
  /// The user's own store.
  QSettingsStore();
  /// A store in the INI file at `file_path`, for tests.
  explicit QSettingsStore(const QString& file_path);

  [[nodiscard]] Result<QString> read(const char* key) override;
  [[nodiscard]] Result<> write(const char* key, const QString& value) override;

 private:
  QString file_path_;  // the user's own file unless a test named another
};

}  // namespace quillmoor
