#include <QTest>

#include "tests/ui/frm_main_fixture.h"

namespace quillmoor {

namespace {

using FrmMainBrowseTest = FrmMainTest;

const QStringList kPicsPictures = {"beach01.jpg", "beach02.jpg", "beach03.jpg", "dog1.gif"};

void ChooseDrive(frmMain& window, const QString& text) {
  const int index = window.Drive1->findText(text);
  ASSERT_NE(-1, index) << text.toStdString();
  window.Drive1->setCurrentIndex(index);  // as a choice in the drop-down makes it
}

// Opens an entry of the directory list with the keyboard, as a user does.
void OpenEntry(frmMain& window, const QString& entry) {
  const QList<QListWidgetItem*> found = window.Dir1->findItems(entry, Qt::MatchExactly);
  ASSERT_EQ(1, found.size()) << entry.toStdString();
  window.Dir1->setCurrentItem(found.front());
  QTest::keyClick(window.Dir1, Qt::Key_Return);
}

TEST_F(FrmMainBrowseTest, ChoosingADriveOpensItsCurrentDirectoryAndTheFilesFollow) {
  files.SetCurrentDirectory(U"D:\\PHOTOS");
  frmMain& window = OpenOnPics();

  ChooseDrive(window, "d: [USB]");

  EXPECT_EQ(QString("D:\\PHOTOS"), window.Dir1->path());
  EXPECT_EQ((QStringList{"sea1.jpg", "sea2.JPG"}), Entries(*window.File1));
  EXPECT_EQ(QString("2"), window.txtNumFilesRead->text());
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(FrmMainBrowseTest, ADriveWithoutMediumIsUndoneSilently) {
  frmMain& window = OpenOnPics();

  ChooseDrive(window, "e: [CDROM]");

  // Back on the drive of the directory shown, which opens that drive's
  // current directory: its root, as no run has worked there.
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(QString("c: [root]"), window.Drive1->drive());
  EXPECT_EQ(QString("C:\\"), window.Dir1->path());
  EXPECT_EQ(QString("C:\\"), window.File1->path());
  EXPECT_EQ(QString("0"), window.txtNumFilesRead->text());
}

TEST_F(FrmMainBrowseTest, AfterARunTheUndoneDriveReturnsToTheOrganizedDirectory) {
  frmMain& window = OpenOnPics();
  window.chkJustTesting->setChecked(true);
  window.cmdGo->click();  // the run makes C:\PICS current on C:

  ChooseDrive(window, "e: [CDROM]");

  EXPECT_EQ(QString("c: [root]"), window.Drive1->drive());
  EXPECT_EQ(QString("C:\\PICS"), window.Dir1->path());
  EXPECT_EQ(kPicsPictures, Entries(*window.File1));
  EXPECT_EQ(QString("4"), window.txtNumFilesRead->text());
}

TEST_F(FrmMainBrowseTest, OpeningADirectoryUpdatesTheFilesAndTheCount) {
  frmMain& window = OpenOnPics();

  OpenEntry(window, "C:\\");
  EXPECT_EQ(QString("C:\\"), window.File1->path());
  EXPECT_TRUE(Entries(*window.File1).isEmpty());
  EXPECT_EQ(QString("0"), window.txtNumFilesRead->text());

  OpenEntry(window, "TOOLS");
  EXPECT_EQ(QString("C:\\TOOLS"), window.File1->path());
  EXPECT_EQ((QStringList{"icon.gif"}), Entries(*window.File1));
  EXPECT_EQ(QString("1"), window.txtNumFilesRead->text());
}

TEST_F(FrmMainBrowseTest, OpeningTheDirectoryAlreadyOpenRereadsNothing) {
  frmMain& window = OpenOnPics();
  files.AddFile(U"C:\\PICS\\cat1.gif", "gif");  // by another program

  for (const char* same : {"C:\\PICS", "c:\\pics"}) {
    SCOPED_TRACE(same);
    window.Dir1->setPath(same);
    EXPECT_EQ(kPicsPictures, Entries(*window.File1));
    EXPECT_EQ(QString("4"), window.txtNumFilesRead->text());
  }
}

TEST_F(FrmMainBrowseTest, RefreshShowsWhatAnotherProgramAdded) {
  frmMain& window = OpenOnPics();
  files.AddFile(U"C:\\PICS\\cat1.gif", "gif");
  files.AddDirectory(U"C:\\PICS\\Cats");
  EXPECT_EQ(QString("4"), window.txtNumFilesRead->text());
  EXPECT_FALSE(Entries(*window.Dir1).contains("Cats"));

  QTest::mouseClick(window.cmdRefresh, Qt::LeftButton);

  EXPECT_EQ((QStringList{"beach01.jpg", "beach02.jpg", "beach03.jpg", "cat1.gif", "dog1.gif"}),
            Entries(*window.File1));
  EXPECT_EQ(QString("5"), window.txtNumFilesRead->text());
  EXPECT_TRUE(Entries(*window.Dir1).contains("Cats"));
  EXPECT_EQ(QString("C:\\PICS"), window.Dir1->path());
  EXPECT_TRUE(settings.writes.empty());
}

}  // namespace

}  // namespace quillmoor
