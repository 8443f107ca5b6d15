#include "settings/qsettings_store.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/support/result_value.h"

namespace quillmoor {

namespace {

class QSettingsStoreTest : public testing::Test {
 protected:
  QString pathOf(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(bytes.size(), file.write(bytes));
  }

  static QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder_;
};

TEST_F(QSettingsStoreTest, TextsComeBackExactlyFromAFreshStore) {
  // Texts that an INI file could easily spoil: separators, list commas,
  // INI comment and escape characters, blanks at the ends, non-ASCII.
  const struct {
    const char* key;
    const char* value;
  } kCases[] = {
      {kDriveKey, "c: [root]"},
      {kDirectoryKey, "C:\\PICS\\Summer, 2020; best=yes"},
      {kMinFilesKey, "7"},
      {kDirectoryKey, " D:\\café\\ünder "},
      {kDriveKey, "@d: \"quoted\" #hash"},
      {kMinFilesKey, ""},
  };
  const QString file = pathOf("Quillmoor.ini");
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    ASSERT_TRUE(QSettingsStore(file).write(c.key, QString::fromUtf8(c.value)).Ok());
    EXPECT_EQ(QString::fromUtf8(c.value), ValueOf(QSettingsStore(file).read(c.key)));
  }
  EXPECT_TRUE(contentOf(file).startsWith("[DefaultLocation]\n"));
}

TEST_F(QSettingsStoreTest, EachWriteReplacesOnlyItsOwnKey) {
  const QString file = pathOf("Quillmoor.ini");
  QSettingsStore store(file);
  ASSERT_TRUE(store.write(kDriveKey, "c: [root]").Ok());
  ASSERT_TRUE(store.write(kDirectoryKey, "C:\\PICS").Ok());
  ASSERT_TRUE(store.write(kMinFilesKey, "3").Ok());
  ASSERT_TRUE(store.write(kDirectoryKey, "C:\\OTHER").Ok());

  QSettingsStore fresh(file);
  EXPECT_EQ(QString("c: [root]"), ValueOf(fresh.read(kDriveKey)));
  EXPECT_EQ(QString("C:\\OTHER"), ValueOf(fresh.read(kDirectoryKey)));
  EXPECT_EQ(QString("3"), ValueOf(fresh.read(kMinFilesKey)));
}

TEST_F(QSettingsStoreTest, NothingStoredReadsAsTheEmptyText) {
  const QString other_group = pathOf("other.ini");
  writeFile(other_group, "[Elsewhere]\nDrive=d: [USB]\n\n[DefaultLocation]\nMinFiles=2\n");
  const QString cases[] = {pathOf("never-written.ini"), other_group};
  for (const QString& file : cases) {
    SCOPED_TRACE(file.toStdString());
    const Result<QString> drive = QSettingsStore(file).read(kDriveKey);
    ASSERT_TRUE(drive.Ok());
    EXPECT_TRUE(drive->isEmpty());
  }
}

TEST_F(QSettingsStoreTest, AStoreThatCannotBeReadFailsTheRead) {
  const QString malformed_section = pathOf("section.ini");
  writeFile(malformed_section, "[DefaultLocation\nDrive=c: [root]\n");
  const QString cut_short = pathOf("cut.ini");  // as if the writer stopped mid-line
  writeFile(cut_short, "[DefaultLocation]\nDrive=c: [root]\n[Oth");
  const QString directory = pathOf("directory.ini");  // root may read any file, not a folder
  ASSERT_TRUE(QDir().mkdir(directory));

  const struct {
    QString file;
    FsStatus status;
  } kCases[] = {
      {malformed_section, FsStatus::Failed},
      {cut_short, FsStatus::Failed},
      {directory, FsStatus::NotReady},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file.toStdString());
    EXPECT_EQ(c.status, QSettingsStore(c.file).read(kDriveKey).Status());
  }
}

TEST_F(QSettingsStoreTest, AWriteWhereNoFileCanBeMadeFailsAndMakesNothing) {
  const QString blocker = pathOf("blocker");
  writeFile(blocker, "a plain file");
  const QString file = blocker + "/Quillmoor.ini";  // its folder cannot exist

  EXPECT_EQ(FsStatus::Failed, QSettingsStore(file).write(kDriveKey, "c: [root]").Status());
  EXPECT_EQ(QByteArray("a plain file"), contentOf(blocker));
  EXPECT_EQ(QString(), ValueOf(QSettingsStore(file).read(kDriveKey)));
}

// Root run with another user's home in its environment finds a store there;
// writing it would leave files of root's that the user cannot change.
TEST_F(QSettingsStoreTest, AStoreInAnotherUsersHomeReadsAsNothingStoredAndStoresNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const QString home = pathOf("ann");
  const QString theirs = home + "/.config/Quillmoor/Quillmoor.ini";
  ASSERT_TRUE(QDir().mkpath(home + "/.config/Quillmoor"));
  writeFile(theirs, "[DefaultLocation]\nDrive=c: [ann]\n");
  for (const QString& path : {home, home + "/.config", home + "/.config/Quillmoor", theirs}) {
    ASSERT_EQ(0, chown(QFile::encodeName(path).constData(), 4321, 4321));
  }
  const auto entries = [&home] {
    QStringList found;
    for (QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
      found << it.next() + " " + QString::number(QFileInfo(it.filePath()).ownerId());
    }
    found.sort();
    return found;
  };
  const QStringList before = entries();

  // Their own file, a folder of theirs, and their home with nothing in it yet.
  for (const QString& file :
       {theirs, home + "/.config/Other/Quillmoor.ini", home + "/.cfg/Quillmoor/Quillmoor.ini"}) {
    SCOPED_TRACE(file.toStdString());
    QSettingsStore store(file);
    EXPECT_EQ(QString(), ValueOf(store.read(kDriveKey)));
    EXPECT_EQ(FsStatus::Failed, store.write(kDriveKey, "c: [root]").Status());
  }
  EXPECT_EQ(before, entries());
  EXPECT_EQ(QByteArray("[DefaultLocation]\nDrive=c: [ann]\n"), contentOf(theirs));
}

TEST_F(QSettingsStoreTest, AWriteThatRunsOutOfRoomKeepsTheOldFileWhole) {
  const QString file = pathOf("Quillmoor.ini");
  QSettingsStore store(file);
  ASSERT_TRUE(store.write(kDriveKey, "c: [root]").Ok());
  ASSERT_TRUE(store.write(kDirectoryKey, "C:\\PICS").Ok());
  const QByteArray before = contentOf(file);

  // A file-size limit below the file's size stands in for a full disk, even
  // for root; the signal it raises is ignored so the write just fails.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous_limit{};
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &previous_limit));
  rlimit small = previous_limit;
  small.rlim_cur = 16;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  const FsStatus written =
      store.write(kDirectoryKey, "C:\\A\\MUCH\\LONGER\\PATH\\THAN\\BEFORE").Status();
  setrlimit(RLIMIT_FSIZE, &previous_limit);
  std::signal(SIGXFSZ, previous_handler);

  EXPECT_EQ(FsStatus::Failed, written);
  EXPECT_EQ(before, contentOf(file));
  // Not even this process sees the text that was never stored.
  EXPECT_EQ(QString("C:\\PICS"), ValueOf(QSettingsStore(file).read(kDirectoryKey)));
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"Quillmoor.ini"});
}

TEST(QSettingsStoreUser, KeepsTheUserFileInTheConfigFolder) {
  // QSettings fixes the user's folder at its first use of it in a process,
  // so this is the only test that uses the user's own store.
  QTemporaryDir config;
  ASSERT_EQ(0, setenv("XDG_CONFIG_HOME", config.path().toUtf8().constData(), 1));
  ASSERT_TRUE(QSettingsStore().write(kMinFilesKey, "4").Ok());

  EXPECT_EQ(QString("4"), ValueOf(QSettingsStore().read(kMinFilesKey)));
  QFile file(config.filePath("Quillmoor/Quillmoor.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QByteArray("[DefaultLocation]\nMinFiles=4\n"), file.readAll());
}

}  // namespace

}  // namespace quillmoor
