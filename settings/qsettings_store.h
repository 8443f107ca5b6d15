#pragma once

#include <QString>

#include "settings/settings_store.h"

namespace quillmoor {

/// The per-user store: an INI file kept by QSettings under organization and
/// application "Quillmoor" ($XDG_CONFIG_HOME/Quillmoor/Quillmoor.ini on
/// Linux), group "DefaultLocation". Every call opens the file afresh, so each
/// write is stored by itself. A file the effective user may not make (see
/// MayMakeAt), such as one in another user's home, reads as nothing stored
/// and stores nothing.
class QSettingsStore : public SettingsStore {
 public:
  /// The user's own store: where QSettings keeps it or, when that lies in a
  /// folder of another user, the same file under the user's own home.
  QSettingsStore();
  /// A store in the INI file at `file_path`, for tests.
  explicit QSettingsStore(const QString& file_path);

  [[nodiscard]] Result<QString> read(const char* key) override;
  [[nodiscard]] Result<> write(const char* key, const QString& value) override;

 private:
  // Whether the store's file may be read and written here.
  [[nodiscard]] bool usable() const;

  QString file_path_;  // the user's own file unless a test named another
};

}  // namespace quillmoor
