/*
 * Exercises the directory list against an in-memory disk: what it shows, which texts open a
 * directory, and when it signals a change. Each test builds its own list, which starts at C:'s
 * current directory, then drives it by setPath, mouse, keys or refresh. Path, entries and signal
 * count are checked together, since a failed or needless open must leave them all alone.
 */
#include "ui/directory_list.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/list_fixture.h"
#include "tests/ui/qt_printers.h"

namespace quillmoor {

namespace {

class DirectoryListTest : public testing::Test {
 protected:
  DirectoryListTest() {
    AddDesktopDrives(files_);
    files_.AddDirectory(U"C:\\PICS\\2020\\Beach");
    files_.AddDirectory(U"C:\\PICS\\2020\\dogs");
    files_.AddDirectory(U"C:\\PICS\\2020\\.hidden");
    files_.AddFile(U"C:\\PICS\\2020\\beach01.jpg", "jpeg");
    files_.AddDirectory(U"C:\\WORK");
    files_.AddDirectory(U"D:\\DOCS\\OLD");
    files_.SetCurrentDirectory(U"C:\\PICS\\2020");
    // Each drive keeps its own current directory; setting D:'s last still leaves new lists opening
    // on C:.
    files_.SetCurrentDirectory(U"D:\\DOCS");
  }

  MemoryFileServices files_;
};

TEST_F(DirectoryListTest, ShowsTheWayFromTheRootThenTheSubdirectories) {
  const DirectoryList list(files_);
  EXPECT_EQ(QString("C:\\PICS\\2020"), list.path());
  // No files and no hidden directories.
  EXPECT_EQ((QStringList{"C:\\", "PICS", "2020", "Beach", "dogs"}), Entries(list));
  ASSERT_NE(nullptr, list.currentItem());
  EXPECT_EQ(QString("2020"), list.currentItem()->text());
  for (int i = 0; i < list.count(); ++i) EXPECT_FALSE(list.item(i)->icon().isNull());
}

TEST_F(DirectoryListTest, OpensADriveTextOrAPath) {
  const struct {
    const char* text;
    const char* opened;
    QStringList entries;
  } kCases[] = {
      {"d: [USB]", "D:\\DOCS", {"D:\\", "DOCS", "OLD"}},  // that drive's current directory
      {"D:", "D:\\DOCS", {"D:\\", "DOCS", "OLD"}},
      {"c:\\work", "C:\\WORK", {"C:\\", "WORK"}},  // names as they stand on disk
      {"C:\\", "C:\\", {"C:\\", "PICS", "WORK"}},
      {"d:\\docs\\old", "D:\\DOCS\\OLD", {"D:\\", "DOCS", "OLD"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    DirectoryList list(files_);
    // The spy is attached after construction, so it counts only what setPath causes. Each case
    // leaves C:\PICS\2020, hence exactly one change.
    QSignalSpy changes(&list, &DirectoryList::pathChanged);
    EXPECT_TRUE(list.setPath(QString::fromUtf8(c.text)));
    EXPECT_EQ(QString(c.opened), list.path());
    EXPECT_EQ(c.entries, Entries(list));
    EXPECT_EQ(1, changes.count());
  }
}

TEST_F(DirectoryListTest, WhatCannotBeOpenedLeavesTheListAsItWas) {
  // Only the listing fails, so this case covers a directory that is there but whose entries cannot
  // be had; the old entries must survive that too.
  files_.FailOn(U"C:\\WORK", FsStatus::NoPermission, FsOperation::ListSubdirectories);
  const char* const kCases[] = {
      "C:\\NOPE",    // no such directory
      "e: [CDROM]",  // a drive that is not ready
      "E:\\",
      "z:",  // no such drive
      "",
      "C:\\WORK",                     // exists but cannot be read
      "C:\\PICS\\2020\\beach01.jpg",  // a file
  };
  for (const char* text : kCases) {
    SCOPED_TRACE(text);
    DirectoryList list(files_);
    QSignalSpy changes(&list, &DirectoryList::pathChanged);
    EXPECT_FALSE(list.setPath(QString::fromUtf8(text)));
    EXPECT_EQ(QString("C:\\PICS\\2020"), list.path());
    // The five are C:\, PICS, 2020, Beach and dogs.
    EXPECT_EQ(5, list.count());
    EXPECT_EQ(0, changes.count());
  }
}

TEST_F(DirectoryListTest, AnnouncesOnlyARealChangeWithTheNewDirectoryInPlace) {
  DirectoryList list(files_);
  QStringList seen;  // path and entries while each notification runs
  // The slot runs directly inside setPath, so it records what a listener would find at that very
  // moment.
  QObject::connect(&list, &DirectoryList::pathChanged,
                   [&] { seen << list.path() + " " + Entries(list).join(','); });

  EXPECT_TRUE(list.setPath("c:\\pics\\2020"));  // the open one, spelt otherwise
  EXPECT_TRUE(list.setPath("C:"));              // C:'s current directory, open already
  EXPECT_TRUE(seen.isEmpty());

  EXPECT_TRUE(list.setPath("C:\\PICS"));
  // Once PICS is open, 2020 is a subdirectory of it rather than part of the way down.
  EXPECT_EQ(QStringList{"C:\\PICS C:\\,PICS,2020"}, seen);  // no event loop ran in between
}

TEST_F(DirectoryListTest, DoubleClickOrEnterOpensTheChosenEntry) {
  DirectoryList list(files_);
  list.show();
  // The clicks below are aimed at item rectangles, which need a window that is shown and laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  QSignalSpy changes(&list, &DirectoryList::pathChanged);

  const auto double_click = [&list](int row) {
    // The rectangle is looked up on each call because opening a directory replaces the rows.
    const QRect place = list.visualItemRect(list.item(row));
    // What a mouse sends: a click, then the second press as a double-click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place.center());
  };
  // Rows 0 to 2 are C:\, PICS and 2020, so the first subdirectory is row 3.
  double_click(3);  // Beach
  EXPECT_EQ(QString("C:\\PICS\\2020\\Beach"), list.path());
  double_click(0);  // the root
  EXPECT_EQ(QString("C:\\"), list.path());
  EXPECT_EQ(2, changes.count());

  // At the root the rows are C:\, PICS and WORK, which makes WORK row 2.
  list.setCurrentRow(2);  // WORK
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(QString("C:\\WORK"), list.path());
  QTest::keyClick(&list, Qt::Key_Enter);  // the open entry is current: nothing changes
  EXPECT_EQ(3, changes.count());
  // Up moves from WORK to C:\, yet the path stays until Enter or a double-click.
  QTest::keyClick(&list, Qt::Key_Up);  // moving about opens nothing
  EXPECT_EQ(QString("C:\\WORK"), list.path());
  EXPECT_EQ(3, changes.count());
}

TEST_F(DirectoryListTest, RefreshShowsWhatAnotherProgramChanged) {
  DirectoryList list(files_);
  QSignalSpy changes(&list, &DirectoryList::pathChanged);
  files_.AddDirectory(U"C:\\PICS\\2020\\cats");
  EXPECT_EQ(5, list.count());  // read only when asked

  EXPECT_TRUE(list.refresh());
  EXPECT_EQ((QStringList{"C:\\", "PICS", "2020", "Beach", "cats", "dogs"}), Entries(list));
  EXPECT_EQ(QString("2020"), list.currentItem()->text());
  // Refreshing reads the same directory again, so new entries alone do not count as a change of
  // path.
  EXPECT_EQ(0, changes.count());

  files_.FailOn(U"C:\\PICS\\2020", FsStatus::Failed);
  EXPECT_FALSE(list.refresh());
  EXPECT_EQ(QString("C:\\PICS\\2020"), list.path());
  // Six, not five: the failed refresh keeps the entries of the last good one, cats included.
  EXPECT_EQ(6, list.count());
}

}  // namespace

}  // namespace quillmoor
