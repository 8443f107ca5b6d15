#include "settings/qsettings_store.h"

#include <QFile>
#include <QSettings>
#include <QVariant>
#include <optional>
#include <string>
#include <vector>

#include "platform/user_account.h"

namespace quillmoor {

namespace {

constexpr char kName[] = "Quillmoor";  // organization and application alike
constexpr char kGroup[] = "DefaultLocation";
constexpr char kFileBelowHome[] = "/.config/Quillmoor/Quillmoor.ini";

std::string HostPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Only the user's own file counts: opening it by name keeps the system-wide
// fallbacks of QSettings out of the values read. Root run with another
// user's home in its environment is given its own.
QString UserFile() {
  const QString usual =
      QSettings(QSettings::IniFormat, QSettings::UserScope, kName, kName).fileName();
  const std::optional<UserPlace> place = ChosenUserPlace(HostPath(usual), kFileBelowHome);
  return place && place->own ? QFile::decodeName(place->path.c_str()) : usual;
}

}  // namespace

QSettingsStore::QSettingsStore() : file_path_(UserFile()) {}

QSettingsStore::QSettingsStore(const QString& file_path) : file_path_(file_path) {}

bool QSettingsStore::usable() const { return MayMakeAt(HostPath(file_path_)); }

Result<QString> QSettingsStore::read(const char* key) {
  if (!usable()) return QString();
  QSettings settings(file_path_, QSettings::IniFormat);
  if (settings.status() == QSettings::AccessError) return Failure{FsStatus::NotReady};
  if (settings.status() == QSettings::FormatError) return Failure{FsStatus::Failed};
  settings.beginGroup(kGroup);
  return settings.value(key).toString();  // a missing key gives the empty text
}

Result<> QSettingsStore::write(const char* key, const QString& value) {
  if (!usable()) return Failure{FsStatus::Failed};
  QSettings settings(file_path_, QSettings::IniFormat);
  // A malformed file is written over with what could be read from it, so a
  // broken store heals at the next run instead of failing every start-up.
  if (settings.status() == QSettings::AccessError) return Failure{FsStatus::Failed};
  settings.beginGroup(kGroup);
  const QVariant before = settings.value(key);
  settings.setValue(key, value);
  // QSettings replaces the file by renaming a complete new copy over it, so a
  // failed sync leaves the old file whole.
  settings.sync();
  if (settings.status() == QSettings::NoError) return {};
  // A change that could not be stored stays in a cache QSettings shares
  // across the process, where a later read would find it; put back what the
  // file holds.
  if (before.isValid()) {
    settings.setValue(key, before);
  } else {
    settings.remove(key);
  }
  return Failure{FsStatus::Failed};
}

}  // namespace quillmoor
