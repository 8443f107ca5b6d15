#pragma once

// What the tests of the drive, directory and file lists and of the window
// start from: the same drives on the in-memory disk, and a list read back as
// its texts.

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QModelIndex>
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
inline QStringList Entries(const QAbstractItemView& list) {
  QStringList texts;
  const QAbstractItemModel& entries = *list.model();
  for (int i = 0; i < entries.rowCount(); ++i) texts << entries.index(i, 0).data().toString();
  return texts;
}

/// `list`'s first entry that reads `text` exactly; invalid when none does.
inline QModelIndex EntryReading(const QAbstractItemView& list, const QString& text) {
  const QAbstractItemModel& entries = *list.model();
  const QModelIndexList found =
      entries.match(entries.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
  return found.isEmpty() ? QModelIndex() : found.front();
}

/// Double-clicks `list`'s entry `text`, with the events a real double-click
/// brings (QTest's own double-click is the second press alone); false when
/// no entry reads `text`.
inline bool DoubleClickEntry(QAbstractItemView& list, const QString& text) {
  const QModelIndex found = EntryReading(list, text);
  if (!found.isValid()) return false;
  list.scrollTo(found);
  const QPoint at = list.visualRect(found).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
  return true;
}

}  // namespace quillmoor
