/*
 * Drives the window's browsing controls over the in-memory disk and checks that a change in one
 * list reaches the next. A choice in the drive box leads to the directory list, the directory list
 * to the file list, and the file list to the count of files read. The helpers act on the controls
 * themselves, so the window's own connections carry the change, and the tests then read the state
 * from the controls. Files added straight to the disk stand for another program's work; they tell
 * a reread from a list left as it was.
 */
#include <QTest>

#include "tests/ui/frm_main_fixture.h"

namespace quillmoor {

namespace {

using FrmMainBrowseTest = FrmMainTest;

// The fixture also puts beach04.txt and notes.txt into C:\PICS. Their absence here shows that the
// file list holds pictures alone, in listing order.
const QStringList kPicsPictures = {"beach01.jpg", "beach02.jpg", "beach03.jpg", "dog1.gif"};

// The text must match an entry in full, label included, as in "d: [USB]". A failed assertion
// leaves this helper but not the calling test, which then goes on with the old drive.
void ChooseDrive(frmMain& window, const QString& text) {
  const int index = Drive1(window)->findText(text);
  ASSERT_NE(-1, index) << text.toStdString();
  Drive1(window)->setCurrentIndex(index);  // as a choice in the drop-down makes it
}

// Opens an entry of the directory list with the keyboard, as a user does.
void OpenEntry(frmMain& window, const QString& entry) {
  // Exact matching keeps an entry from being confused with one that merely contains its text, and
  // the size check rules out a missing or doubled entry.
  const QList<QListWidgetItem*> found = Dir1(window)->findItems(entry, Qt::MatchExactly);
  ASSERT_EQ(1, found.size()) << entry.toStdString();
  Dir1(window)->setCurrentItem(found.front());
  QTest::keyClick(Dir1(window), Qt::Key_Return);
}

TEST_F(FrmMainBrowseTest, ChoosingADriveOpensItsCurrentDirectoryAndTheFilesFollow) {
  files.SetCurrentDirectory(U"D:\\PHOTOS");
  frmMain& window = OpenOnPics();

  ChooseDrive(window, "d: [USB]");

  EXPECT_EQ(QString("D:\\PHOTOS"), Dir1(window)->path());
  // The upper-case extension of sea2.JPG must not keep it out of the list or the count.
  EXPECT_EQ((QStringList{"sea1.jpg", "sea2.JPG"}), Entries(*File1(window)));
  EXPECT_EQ(QString("2"), txtNumFilesRead(window)->text());
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(FrmMainBrowseTest, ADriveWithoutMediumIsUndoneSilently) {
  frmMain& window = OpenOnPics();

  ChooseDrive(window, "e: [CDROM]");

  // Back on the drive of the directory shown, which opens that drive's
  // current directory: its root, as no run has worked there.
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(QString("c: [root]"), Drive1(window)->drive());
  EXPECT_EQ(QString("C:\\"), Dir1(window)->path());
  EXPECT_EQ(QString("C:\\"), File1(window)->path());
  EXPECT_EQ(QString("0"), txtNumFilesRead(window)->text());
}

TEST_F(FrmMainBrowseTest, AfterARunTheUndoneDriveReturnsToTheOrganizedDirectory) {
  frmMain& window = OpenOnPics();
  // Testing mode leaves the files in place, so the four pictures are still there to be listed
  // after the run.
  chkJustTesting(window)->setChecked(true);
  cmdGo(window)->click();  // the run makes C:\PICS current on C:

  ChooseDrive(window, "e: [CDROM]");

  EXPECT_EQ(QString("c: [root]"), Drive1(window)->drive());
  EXPECT_EQ(QString("C:\\PICS"), Dir1(window)->path());
  EXPECT_EQ(kPicsPictures, Entries(*File1(window)));
  EXPECT_EQ(QString("4"), txtNumFilesRead(window)->text());
}

TEST_F(FrmMainBrowseTest, OpeningADirectoryUpdatesTheFilesAndTheCount) {
  frmMain& window = OpenOnPics();

  OpenEntry(window, "C:\\");
  EXPECT_EQ(QString("C:\\"), File1(window)->path());
  EXPECT_TRUE(Entries(*File1(window)).isEmpty());
  EXPECT_EQ(QString("0"), txtNumFilesRead(window)->text());

  OpenEntry(window, "TOOLS");
  EXPECT_EQ(QString("C:\\TOOLS"), File1(window)->path());
  EXPECT_EQ((QStringList{"icon.gif"}), Entries(*File1(window)));
  EXPECT_EQ(QString("1"), txtNumFilesRead(window)->text());
}

TEST_F(FrmMainBrowseTest, OpeningTheDirectoryAlreadyOpenRereadsNothing) {
  frmMain& window = OpenOnPics();
  files.AddFile(U"C:\\PICS\\cat1.gif", "gif");  // by another program

  // The second spelling differs in case alone and must count as the same directory. A reread on
  // either pass would bring in cat1.gif and raise the count to 5.
  for (const char* same : {"C:\\PICS", "c:\\pics"}) {
    SCOPED_TRACE(same);
    Dir1(window)->setPath(same);
    EXPECT_EQ(kPicsPictures, Entries(*File1(window)));
    EXPECT_EQ(QString("4"), txtNumFilesRead(window)->text());
  }
}

TEST_F(FrmMainBrowseTest, RefreshShowsWhatAnotherProgramAdded) {
  frmMain& window = OpenOnPics();
  files.AddFile(U"C:\\PICS\\cat1.gif", "gif");
  files.AddDirectory(U"C:\\PICS\\Cats");
  // Both lists must still be stale here, or the checks after the click would not show that the
  // click did the reading.
  EXPECT_EQ(QString("4"), txtNumFilesRead(window)->text());
  EXPECT_FALSE(Entries(*Dir1(window)).contains("Cats"));

  QTest::mouseClick(cmdRefresh(window), Qt::LeftButton);

  EXPECT_EQ((QStringList{"beach01.jpg", "beach02.jpg", "beach03.jpg", "cat1.gif", "dog1.gif"}),
            Entries(*File1(window)));
  EXPECT_EQ(QString("5"), txtNumFilesRead(window)->text());
  EXPECT_TRUE(Entries(*Dir1(window)).contains("Cats"));
  EXPECT_EQ(QString("C:\\PICS"), Dir1(window)->path());
  // A refresh is not a run: it must not store the drive, directory or minimum.
  EXPECT_TRUE(settings.writes.empty());
}

}  // namespace

}  // namespace quillmoor
