#include "ui/file_list.h"

#include <optional>

#include "core/drive_services.h"
#include "ui/qt_text.h"

namespace quillmoor {

FileList::FileList(DriveServices& drives, QWidget* parent)
    : QListWidget(parent), drives_(drives), pattern_(QStringLiteral("*.*")) {
  const std::optional<Text> current = drives_.CurrentDirectoryOf(Text{drives_.CurrentDrive()});
  if (current) list(toQString(*current), pattern_);
}

void FileList::setPattern(const QString& pattern) {
  pattern_ = pattern;
  // Names read with another pattern would be wrong, not merely old.
  if (!list(path_, pattern_)) clear();
}

QString FileList::pattern() const { return pattern_; }

bool FileList::setPath(const QString& path) {
  const std::optional<Text> resolved = drives_.ResolveDirectory(toText(path));
  if (!resolved) return false;
  const QString listed = toQString(*resolved);
  // Only a refresh or another directory shows files added since the last read.
  if (listed == path_) return true;
  return list(listed, pattern_);
}

QString FileList::path() const { return path_; }

bool FileList::refresh() { return list(path_, pattern_); }

bool FileList::list(const QString& path, const QString& pattern) {
  if (path.isEmpty()) return false;
  const auto names = drives_.ListMatchingFiles(toText(path), toText(pattern));
  if (!names) return false;
  clear();
  for (const Text& name : *names) addItem(toQString(name));
  path_ = path;
  return true;
}

}  // namespace quillmoor
