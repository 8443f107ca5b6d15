#include "ui/file_list.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>

#include "tests/ui/list_fixture.h"
#include "tests/ui/qt_printers.h"
#include "ui/qt_text.h"

namespace quillmoor {

namespace {

constexpr char kPictures[] = "*.GIF;*.JPG; *.JPEG";

class FileListTest : public testing::Test {
 protected:
  FileListTest() {
    AddDesktopDrives(files_);
    for (const Text name :
         {U"a.gif", U"b.JPG", U"c.Jpg", U"d.jpeg", U"notes.txt", U"README", U".hidden.jpg"}) {
      files_.AddFile(U"C:\\PICS\\" + name, "bytes");
    }
    files_.AddDirectory(U"C:\\PICS\\album.jpg");  // a directory, whatever its name
    files_.AddFile(U"C:\\OTHER\\e.gif", "bytes");
    files_.SetCurrentDirectory(U"C:\\PICS");
  }

  MemoryFileServices files_;
};

TEST_F(FileListTest, ListsThePlainFilesThatMatchThePattern) {
  FileList list(files_);
  EXPECT_EQ(QString("*.*"), list.pattern());
  EXPECT_EQ(QString("C:\\PICS"), list.path());
  EXPECT_EQ((QStringList{"a.gif", "b.JPG", "c.Jpg", "d.jpeg", "notes.txt", "README"}),
            Entries(list));

  // The blank before the third pattern is not part of it, so .jpeg is listed.
  list.setPattern(kPictures);
  EXPECT_EQ((QStringList{"a.gif", "b.JPG", "c.Jpg", "d.jpeg"}), Entries(list));
  EXPECT_EQ(4, list.count());
}

// A character beyond the first plane takes two of the list's units: names
// with one or two of them, between others and last, each show whole, in the
// listing order.
TEST_F(FileListTest, NamesBeyondTheFirstPlaneShowWhole) {
  const Text names[] = {U"b.jpg", U"c\U0001F600\U0010FFFF.jpg", U"d.jpg", U"\U0001F600a.jpg"};
  QStringList shown;
  for (const Text& name : names) {
    files_.AddFile(U"C:\\SMILES\\" + name, "bytes");
    shown.push_back(QString::fromUcs4(name.data(), static_cast<qsizetype>(name.size())));
  }
  FileList list(files_, "C:\\SMILES");
  EXPECT_EQ(shown, Entries(list));
}

TEST_F(FileListTest, FilesAddedBehindItsBackShowOnlyAfterARead) {
  FileList list(files_);
  list.setPattern(kPictures);
  files_.AddFile(U"C:\\PICS\\f.gif", "bytes");

  EXPECT_TRUE(list.setPath("c:\\pics"));  // the directory listed already: nothing is read
  EXPECT_EQ(4, list.count());

  EXPECT_TRUE(list.refresh());
  EXPECT_EQ(5, list.count());
  EXPECT_EQ(QString(kPictures), list.pattern());
  EXPECT_EQ(QString("C:\\PICS"), list.path());

  files_.AddFile(U"C:\\PICS\\g.gif", "bytes");
  ASSERT_TRUE(list.setPath("C:\\OTHER"));
  EXPECT_EQ(QStringList{"e.gif"}, Entries(list));
  ASSERT_TRUE(list.setPath("C:\\PICS"));  // opened again: read afresh
  EXPECT_EQ(6, list.count());
}

TEST_F(FileListTest, ADirectoryThatCannotBeListedLeavesTheListAsItWas) {
  files_.FailOn(U"C:\\OTHER", FsStatus::NoPermission, FsOperation::ListMatchingFiles);
  const char* const kCases[] = {"C:\\NOPE", "E:\\", "C:\\OTHER", "C:\\PICS\\a.gif", ""};
  for (const char* path : kCases) {
    SCOPED_TRACE(path);
    FileList list(files_);
    list.setPattern(kPictures);
    EXPECT_FALSE(list.setPath(QString::fromUtf8(path)));
    EXPECT_EQ(QString("C:\\PICS"), list.path());
    EXPECT_EQ(4, list.count());
  }
}

TEST_F(FileListTest, ARefreshThatFailsKeepsWhatWasListed) {
  FileList list(files_);
  list.setPattern(kPictures);
  files_.FailOn(U"C:\\PICS", FsStatus::Failed);
  EXPECT_FALSE(list.refresh());
  EXPECT_EQ(4, list.count());
  EXPECT_EQ(QString("C:\\PICS"), list.path());
}

TEST_F(FileListTest, ALongNameAboveTheLastWidensTheScrollingArea) {
  const QString long_name = QStringLiteral("a picture with a name far wider than the list is.png");
  files_.AddFile(U"C:\\PICS\\" + toText(long_name), "bytes");
  FileList list(files_);
  list.resize(120, 300);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  ASSERT_NE(long_name, Entries(list).back());
  QCoreApplication::processEvents();
  EXPECT_GE(list.horizontalScrollBar()->maximum() + list.viewport()->width(),
            list.fontMetrics().horizontalAdvance(long_name));

  list.setPattern(kPictures);  // the long name is no longer listed
  QCoreApplication::processEvents();
  EXPECT_EQ(0, list.horizontalScrollBar()->maximum());
}

// The widths of names made only of the commonest characters are summed in
// the listing's one pass; a name with any other character is measured
// character by character instead, and widens the area as much.
TEST_F(FileListTest, ALongNameOfOtherCharactersAboveTheLastWidensTheScrollingArea) {
  const QString long_names[] = {
      QStringLiteral(
          "caf\u00E9 cr\u00E8me br\u00FBl\u00E9e \u00E0 la fa\u00E7on du ch\u00E2teau.png"),
      // Each of these characters shares its lowest byte with a narrow one.
      QStringLiteral("\u0428\u0429\u0428\u0429 \u0428\u0429\u0428\u0429 \u0428\u0429\u0428\u0429 "
                     "\u0428\u0429\u0428\u0429 \u0428\u0429\u0428\u0429.png"),
  };
  int folder = 0;
  for (const QString& long_name : long_names) {
    SCOPED_TRACE(long_name.toStdString());
    const Text directory = U"C:\\WIDE" + toText(QString::number(++folder));
    files_.AddFile(directory + U"\\" + toText(long_name), "bytes");
    files_.AddFile(directory + U"\\\u4E00.png", "bytes");  // listed after the long one
    FileList list(files_, toQString(directory));
    list.resize(120, 300);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    ASSERT_EQ(QStringLiteral("\u4E00.png"), Entries(list).back());
    QCoreApplication::processEvents();
    EXPECT_GE(list.horizontalScrollBar()->maximum() + list.viewport()->width(),
              list.fontMetrics().horizontalAdvance(long_name));
  }
}

}  // namespace

}  // namespace quillmoor
