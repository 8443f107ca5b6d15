// The pictures behind File1's names: a tooltip that shows one, read only
// when asked for and off the window's thread, and a double-click that asks
// for it to be opened.

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "platform/posix_file_services.h"
#include "tests/platform/temporary_drives.h"
#include "tests/ui/list_fixture.h"
#include "tests/ui/picture_files.h"
#include "tests/ui/qt_printers.h"
#include "ui/file_list.h"
#include "ui/picture_tips.h"

namespace quillmoor {

namespace {

// The names of the files that anyone opens in one host folder, as the
// kernel reports them; opening the folder itself to list it is left out.
class FilesOpened {
 public:
  explicit FilesOpened(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~FilesOpened() {
    if (fd_ >= 0) ::close(fd_);
  }
  FilesOpened(const FilesOpened&) = delete;
  FilesOpened& operator=(const FilesOpened&) = delete;

  [[nodiscard]] bool Watching() const { return fd_ >= 0; }

  // The files opened since the last call, in order.
  std::vector<std::string> Take() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t got = 0;
    while ((got = ::read(fd_, buffer, sizeof buffer)) > 0) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_ISDIR) == 0 && event->len > 0) names.emplace_back(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return names;
  }

 private:
  int fd_;
};

// C:\pics on a temporary folder, listed in a file list that is shown.
class FileListPicturesTest : public testing::Test {
 protected:
  FileListPicturesTest() : pics_(drives_.FolderOfC() + "/pics") { ::mkdir(pics_.c_str(), 0755); }
  ~FileListPicturesTest() override { QToolTip::hideText(); }

  QString HostPath(const std::string& name) const {
    return QString::fromStdString(pics_ + "/" + name);
  }

  FileList& ShowList() {
    list_ = std::make_unique<FileList>(files_);
    EXPECT_TRUE(list_->setPath("C:\\pics"));
    list_->resize(240, 400);
    list_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list_.get()));
    return *list_;
  }

  QPoint Over(const QString& name) const {
    const QModelIndex found = EntryReading(*list_, name);
    if (!found.isValid()) {
      ADD_FAILURE() << "not listed: " << name.toStdString();
      return {};
    }
    list_->scrollTo(found);
    return list_->visualRect(found).center();
  }

  // The tooltip the list shows at once when the pointer rests at `at`;
  // empty when it leaves the question to the widgets around it.
  QString ToolTipAt(const QPoint& at) const {
    QHelpEvent help(QEvent::ToolTip, at, list_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list_->viewport(), &help);
    if (!help.isAccepted()) return {};
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  // The tooltip of the name `name` once its picture has been read.
  QString ToolTipOver(const std::string& name) const {
    const QPoint at = Over(QString::fromStdString(name));
    PictureTips* tips = list_->findChild<PictureTips*>();
    QSignalSpy read(tips, &PictureTips::read);
    ToolTipAt(at);
    const QByteArray host_path = QByteArray::fromStdString(pics_ + "/" + name);
    if (!tips->tip(host_path) && !read.wait(10000)) ADD_FAILURE() << "never read: " << name;
    return ToolTipAt(at);
  }

  TemporaryDrives drives_;
  std::string pics_;
  PosixFileServices files_{drives_.Table()};
  std::unique_ptr<FileList> list_;
};

TEST_F(FileListPicturesTest, ANamesTooltipShowsItsPictureScaledDown) {
  ASSERT_TRUE(WritePicture(HostPath("wide.png"), 1000, 500));
  ASSERT_TRUE(WritePicture(HostPath("small.jpg"), 100, 50));
  ASSERT_TRUE(WriteHostFile(pics_ + "/notes.jpg", "not a picture"));
  ASSERT_TRUE(WriteHostFile(pics_ + "/readme.txt", "words"));
  ShowList();

  EXPECT_EQ(QSize(256, 128), PictureInToolTip(ToolTipOver("wide.png")).size());
  EXPECT_EQ(QSize(100, 50), PictureInToolTip(ToolTipOver("small.jpg")).size());
  // Not a picture: no tooltip at all, and none below the last name either.
  EXPECT_EQ(QString(), ToolTipOver("notes.jpg"));
  EXPECT_EQ(QString(), ToolTipOver("readme.txt"));
  EXPECT_EQ(QString(), ToolTipAt(QPoint(5, list_->viewport()->height() - 2)));
}

// Resting on a name that is not read yet gives the window back at once; the
// picture comes up by itself when read, unless the pointer has left.
TEST_F(FileListPicturesTest, APictureIsShownWhenReadIfThePointerStillRests) {
  ASSERT_TRUE(WritePicture(HostPath("wide.png"), 1000, 500));
  ASSERT_TRUE(WritePicture(HostPath("left.png"), 1000, 500));
  ShowList();
  QToolTip::hideText();
  QTRY_VERIFY(!QToolTip::isVisible());
  PictureTips* tips = list_->findChild<PictureTips*>();
  QSignalSpy read(tips, &PictureTips::read);

  EXPECT_EQ(QString(), ToolTipAt(Over("wide.png")));
  ASSERT_TRUE(read.wait(10000));
  QTRY_VERIFY(QToolTip::isVisible());
  EXPECT_EQ(QSize(256, 128), PictureInToolTip(QToolTip::text()).size());

  QToolTip::hideText();
  QTRY_VERIFY(!QToolTip::isVisible());
  EXPECT_EQ(QString(), ToolTipAt(Over("left.png")));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(list_->viewport(), &leave);
  ASSERT_TRUE(read.wait(10000));
  QApplication::processEvents();
  EXPECT_FALSE(QToolTip::isVisible());
}

// Opens the FIFO `path` for writing when a reader still waits on it after
// a long while, so that a test whose reader blocked ends all the same; it
// tells whether it had to.
class FifoRelease {
 public:
  explicit FifoRelease(std::string path)
      : path_(std::move(path)), thread_([this] { ReleaseWhenLate(); }) {}
  ~FifoRelease() { Stop(); }
  FifoRelease(const FifoRelease&) = delete;
  FifoRelease& operator=(const FifoRelease&) = delete;

  // Whether a reader had to be released; it then waited for a writer.
  bool Stop() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_one();
    if (thread_.joinable()) thread_.join();
    return released_;
  }

 private:
  void ReleaseWhenLate() {
    std::unique_lock lock(mutex_);
    if (ended_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) return;
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;  // no reader waits
    released_ = true;
    ::close(fd);
  }

  std::string path_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::atomic<bool> released_ = false;
  std::thread thread_;
};

// A listed picture that something else replaced by a FIFO, by a link or by
// a file far too large: resting on it shows nothing and never waits.
TEST_F(FileListPicturesTest, ANameThatIsNoLongerASmallPlainFileShowsNothingAndWaitsForNothing) {
  for (const char* name : {"fifo.png", "link.png", "huge.png", "fine.png"}) {
    ASSERT_TRUE(WritePicture(HostPath(name), 300, 200));
  }
  ShowList();
  const std::string fifo = pics_ + "/fifo.png";
  ASSERT_EQ(0, ::unlink(fifo.c_str()));
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0644));
  ASSERT_EQ(0, ::unlink((pics_ + "/link.png").c_str()));
  ASSERT_EQ(0, ::symlink(fifo.c_str(), (pics_ + "/link.png").c_str()));
  // Still a whole picture at its start, followed by a gigabyte of nothing.
  ASSERT_EQ(0, ::truncate((pics_ + "/huge.png").c_str(), off_t{1} << 30));
  FifoRelease release(fifo);

  for (const char* name : {"fifo.png", "link.png", "huge.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(QString(), ToolTipOver(name));
  }
  EXPECT_EQ(QSize(256, 170), PictureInToolTip(ToolTipOver("fine.png")).size());
  EXPECT_FALSE(release.Stop());
}

TEST_F(FileListPicturesTest, ListingReadsNoPictureAndATooltipReadsOnlyItsOwn) {
  FilesOpened opened(pics_);
  ASSERT_TRUE(opened.Watching());
  constexpr int kPictures = 2000;
  ASSERT_TRUE(WritePicture(HostPath("0.png"), 300, 300));
  const std::string picture = *ReadHostFile(pics_ + "/0.png");
  for (int i = 1; i < kPictures; ++i) {
    ASSERT_TRUE(WriteHostFile(pics_ + "/" + std::to_string(i) + ".png", picture));
  }
  opened.Take();

  FileList& list = ShowList();
  ASSERT_TRUE(list.refresh());
  list.scrollToBottom();
  QApplication::processEvents();
  ASSERT_EQ(kPictures, list.count());
  EXPECT_EQ(std::vector<std::string>{}, opened.Take());

  EXPECT_FALSE(PictureInToolTip(ToolTipOver("1234.png")).isNull());
  const std::vector<std::string> read = opened.Take();
  ASSERT_FALSE(read.empty());
  for (const std::string& name : read) EXPECT_EQ("1234.png", name);
}

TEST_F(FileListPicturesTest, ADoubleClickAsksForTheFileByItsHostPath) {
  const std::string kNames[] = {"beach #1 100% caf\u00e9.jpg", "plain.jpg", "a&b=c;d [1].png"};
  for (const std::string& name : kNames) ASSERT_TRUE(WriteHostFile(pics_ + "/" + name, "bytes"));
  FileList& list = ShowList();
  QSignalSpy asked(&list, &FileList::openRequested);

  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(DoubleClickEntry(list, QString::fromStdString(name)));
    ASSERT_EQ(1, asked.count());
    EXPECT_EQ(HostPath(name), asked.takeFirst().front().toString());
  }
}

}  // namespace

}  // namespace quillmoor
