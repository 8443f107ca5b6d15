#pragma once

// What the tests of the drive, directory and file lists and of the window
// start from: the same drives on the in-memory disk, and a list read back as
// its texts.

#include <QListWidget>
#include <QStringList>
#include <QTest>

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

/// Double-clicks `list`'s entry `text`, with the events a real double-click
/// brings (QTest's own double-click is the second press alone); false when
/// no entry reads `text`.
inline bool DoubleClickEntry(QListWidget& list, const QString& text) {
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  list.scrollToItem(found.front());
  const QPoint at = list.visualItemRect(found.front()).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
  return true;
}

}  // namespace quillmoor
