#include "ui/drive_combo.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/list_fixture.h"

namespace quillmoor {

namespace {

class DriveComboTest : public testing::Test {
 protected:
  DriveComboTest() {
    AddDesktopDrives(files_);
    files_.SetCurrentDrive(U'D');
  }

  MemoryFileServices files_;
};

TEST_F(DriveComboTest, ListsTheDrivesWithTheCurrentOneShown) {
  const DriveCombo combo(files_);
  ASSERT_EQ(3, combo.count());
  EXPECT_EQ(QString("c: [root]"), combo.itemText(0));
  EXPECT_EQ(QString("e: [CDROM]"), combo.itemText(2));
  EXPECT_EQ(QString("d: [USB]"), combo.drive());
}

TEST_F(DriveComboTest, SelectsTheDriveWhoseLetterBeginsTheText) {
  const struct {
    const char* text;
    bool selected;
    const char* shown;  // afterwards
  } kCases[] = {
      {"c: [root]", true, "c: [root]"},          // as the list itself names it
      {"E:\\PHOTOS\\2020", true, "e: [CDROM]"},  // a path; readiness is not the list's concern
      {"d", true, "d: [USB]"},                   // only the letter counts, in either case
      {"C:", true, "c: [root]"},
      {"", false, "d: [USB]"},
      {"z:", false, "d: [USB]"},  // no such drive
      {"\\PICS", false, "d: [USB]"},
      {" c:", false, "d: [USB]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    DriveCombo combo(files_);
    EXPECT_EQ(c.selected, combo.selectDrive(QString::fromUtf8(c.text)));
    EXPECT_EQ(QString(c.shown), combo.drive());
  }
}

TEST_F(DriveComboTest, OnlyTheLettersAToZNameADrive) {
  files_.AddDrive(U'K', U"KEYS");
  files_.AddDrive(U'I', U"IMAGES");
  DriveCombo combo(files_);

  // The Kelvin sign and the dotted capital I lower-case to k and i.
  for (const char* text : {"\u212A:", "\u0130:\\PICS", "\u00E9:"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(combo.selectDrive(QString::fromUtf8(text)));
    EXPECT_EQ(QString("d: [USB]"), combo.drive());
  }
}

TEST_F(DriveComboTest, AnnouncesOnlyARealChangeAndBeforeTheChangeReturns) {
  DriveCombo combo(files_);
  QStringList seen;  // the drive shown while each notification runs
  QObject::connect(&combo, &DriveCombo::driveChanged, [&] { seen << combo.drive(); });

  EXPECT_TRUE(combo.selectDrive("D:\\"));  // already shown
  EXPECT_FALSE(combo.selectDrive("x:"));
  EXPECT_TRUE(seen.isEmpty());

  EXPECT_TRUE(combo.selectDrive("c:"));
  EXPECT_EQ(QStringList{"c: [root]"}, seen);  // no event loop ran in between
  EXPECT_TRUE(combo.selectDrive("C: [root]"));
  EXPECT_EQ(1, seen.size());
}

TEST_F(DriveComboTest, AnnouncesAChoiceOfTheUser) {
  DriveCombo combo(files_);
  QSignalSpy changes(&combo, &DriveCombo::driveChanged);
  combo.setFocus();

  QTest::keyClick(&combo, Qt::Key_Up);  // the closed list steps to c:
  EXPECT_EQ(QString("c: [root]"), combo.drive());
  EXPECT_EQ(1, changes.count());
  QTest::keyClick(&combo, Qt::Key_Up);  // already the first: nothing changes
  EXPECT_EQ(1, changes.count());
}

}  // namespace

}  // namespace quillmoor
