#pragma once

// What the tests of the drive, directory and file lists and of the window
// start from: the same drives on the in-memory disk, and a list read back as
// its texts.

#include <QListWidget>
#include <QStringList>

#include "tests/support/memory_file_services.h"

namespace quillmoor {

/// C: [root], D: [USB] and E: [CDROM], which has no medium; C: is current and
/// every drive stands at its root.
inline void AddDesktopDrives(MemoryFileServices& files) {
  files.AddDrive(U'C', U"root");
  files.AddDrive(U'D', U"USB");
  files.AddDrive(U'E', U"CDROM", /*ready=*/false);
}

/// The texts of a list's entries, top to bottom.
inline QStringList Entries(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

}  // namespace quillmoor
