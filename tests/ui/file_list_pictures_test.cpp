// The pictures behind File1's names: a tooltip that shows one, read only
// when asked for, and a double-click that asks for it to be opened.

#include <sys/inotify.h>
#include <unistd.h>

#include <string>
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

  // The tooltip the list shows when the pointer rests at `at`; empty when
  // it leaves the question to the widgets around it.
  QString ToolTipAt(const QPoint& at) const {
    QHelpEvent help(QEvent::ToolTip, at, list_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list_->viewport(), &help);
    if (!help.isAccepted()) return {};
    return QToolTip::isVisible() ? QToolTip::text() : QString();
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

  EXPECT_EQ(QSize(256, 128), PictureInToolTip(ToolTipAt(Over("wide.png"))).size());
  EXPECT_EQ(QSize(100, 50), PictureInToolTip(ToolTipAt(Over("small.jpg"))).size());
  // Not a picture: no tooltip at all, and none below the last name either.
  EXPECT_EQ(QString(), ToolTipAt(Over("notes.jpg")));
  EXPECT_EQ(QString(), ToolTipAt(Over("readme.txt")));
  EXPECT_EQ(QString(), ToolTipAt(QPoint(5, list_->viewport()->height() - 2)));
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

  EXPECT_FALSE(PictureInToolTip(ToolTipAt(Over("1234.png"))).isNull());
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
