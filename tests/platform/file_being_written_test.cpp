// A move across file systems copies, and a copy is whole only when nobody
// writes the file meanwhile: a file that another program is writing stays
// where it is, whole, and nothing of it is left at the target.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/interrupted_moves.h"
#include "platform/posix_file_services.h"
#include "tests/platform/failing_system_calls.h"
#include "tests/platform/other_writer.h"
#include "tests/platform/temporary_drives.h"

namespace quillmoor {

namespace {

using namespace std::chrono_literals;

// Bytes that take several blocks to copy, each position its own.
std::string LargeContent() {
  std::string content(1 << 20, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 13 + i / 251);
  return content;
}

// Whether this file system gives a read lease on `path`.
bool LeasesOn(const std::string& path) {
  SystemCalls& calls = HostSystemCalls();
  const Result<FileDescriptor> file = calls.OpenAt(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  return file.Ok() && calls.TakeReadLease(file->Get()).Ok();
}

// C:\pics\beach01.jpg on one file system, to be moved to D:\Beach on
// another; with or without the leases that show a writer at once.
class FileBeingWritten : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!SecondFileSystem()) GTEST_SKIP() << "no second file system on this machine (/dev/shm)";
    std::filesystem::create_directories(drives_.HostPath(U"C:\\pics"));
    std::filesystem::create_directories(drives_.HostPath(U"D:\\Beach"));
    ASSERT_TRUE(WriteHostFile(source_, content_));
    if (!Leased()) {
      calls_.Fail(Call::TakeReadLease, EINVAL);  // as on a file system without leases
    } else if (!LeasesOn(source_)) {
      GTEST_SKIP() << "no leases on " << source_;
    }
  }

  [[nodiscard]] static bool Leased() { return GetParam(); }

  [[nodiscard]] FsStatus Move() {
    return fs_.Move(U"C:\\pics\\beach01.jpg", U"D:\\Beach\\Beach01.jpg");
  }

  // The source alone in its folder, holding `content`, and nothing at the
  // target: no copy, no temporary file, no record.
  void ExpectOnlySource(const std::string& content) const {
    EXPECT_TRUE(ReadHostFile(source_) == content) << "the source is not whole";
    EXPECT_EQ(std::vector<std::string>{"beach01.jpg"}, HostEntries(drives_.HostPath(U"C:\\pics")));
    EXPECT_EQ(std::vector<std::string>{}, HostEntries(drives_.HostPath(U"D:\\Beach")));
  }

  TemporaryDrives drives_;
  FailingSystemCalls calls_;
  PosixFileServices fs_{drives_.Table(), calls_};
  const std::string source_ = drives_.HostPath(U"C:\\pics\\beach01.jpg");
  const std::string content_ = LargeContent();
};

}  // namespace

TEST_P(FileBeingWritten, AFileNobodyWritesIsMovedAsBefore) {
  EXPECT_EQ(FsStatus::Ok, Move());

  EXPECT_TRUE(ReadHostFile(drives_.HostPath(U"D:\\Beach\\Beach01.jpg")) == content_);
  EXPECT_EQ(std::vector<std::string>{}, HostEntries(drives_.HostPath(U"C:\\pics")));
  EXPECT_EQ(std::vector<std::string>{"Beach01.jpg"}, HostEntries(drives_.HostPath(U"D:\\Beach")));
}

TEST_P(FileBeingWritten, AChangeDuringTheCopyKeepsTheSourceWholeAndLeavesNoCopy) {
  const std::string tail = "written during the copy";
  const struct {
    const char* what;
    std::function<void(std::unique_ptr<OtherWriter>&)> change;
    std::string content;  // what the source holds afterwards
    bool seen_at_once;    // the copy stops at its next block, freeing the writer
  } kCases[] = {
      {"another program opens it and appends",
       [&](std::unique_ptr<OtherWriter>& writer) {
         writer = std::make_unique<OtherWriter>(source_, tail, 1, 0ms);
       },
       content_ + tail, true},
      {"another program saves it anew, renaming a new file over it",
       [&](std::unique_ptr<OtherWriter>&) {
         ASSERT_TRUE(WriteHostFile(source_ + ".new", tail));
         std::filesystem::rename(source_ + ".new", source_);
       },
       tail, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteHostFile(source_, content_));
    std::unique_ptr<OtherWriter> writer;
    // In the middle of the copy: before its second read of the source.
    calls_.Before(Call::Read, [&] { calls_.Before(Call::Read, [&] { c.change(writer); }); });

    const int reads_before = calls_.Seen(Call::Read);

    EXPECT_EQ(FsStatus::BeingWritten, Move());

    if (c.seen_at_once) {
      EXPECT_GE(2, calls_.Seen(Call::Read) - reads_before) << "the copy went on";
    }

    if (writer) {
      EXPECT_TRUE(writer->Finished()) << "the writer was held off";
    }
    ExpectOnlySource(c.content);
    // Once nobody writes it, it moves whole; the next case moves it back.
    EXPECT_EQ(FsStatus::Ok, Move());
    EXPECT_TRUE(ReadHostFile(drives_.HostPath(U"D:\\Beach\\Beach01.jpg")) == c.content);
    EXPECT_EQ(FsStatus::Ok, fs_.Move(U"D:\\Beach\\Beach01.jpg", U"C:\\pics\\beach01.jpg"));
  }
}

INSTANTIATE_TEST_SUITE_P(Leases, FileBeingWritten, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithLeases" : "WithoutLeases";
                         });

// A writer that holds the file open between its bursts is seen at once,
// also when it writes nothing during the copy; only a lease shows it.
TEST(FileHeldOpenForWriting, IsNotMovedAndGoesOnGrowing) {
  if (!SecondFileSystem()) GTEST_SKIP() << "no second file system on this machine (/dev/shm)";
  TemporaryDrives drives;
  PosixFileServices fs(drives.Table());
  const std::string source = drives.HostPath(U"C:\\pics\\beach02.jpg");
  std::filesystem::create_directories(drives.HostPath(U"C:\\pics"));
  std::filesystem::create_directories(drives.HostPath(U"D:\\Beach"));
  ASSERT_TRUE(WriteHostFile(source, "first 14 bytes"));
  if (!LeasesOn(source)) GTEST_SKIP() << "no leases on " << source;
  const std::string chunk = "+chunk";
  OtherWriter writer(source, chunk, -1, 20ms);
  ASSERT_TRUE(writer.Started());

  EXPECT_EQ(FsStatus::BeingWritten, fs.Move(U"C:\\pics\\beach02.jpg", U"D:\\Beach\\Beach02.jpg"));

  EXPECT_EQ(std::vector<std::string>{}, HostEntries(drives.HostPath(U"D:\\Beach")));
  EXPECT_EQ(std::vector<std::string>{"beach02.jpg"}, HostEntries(drives.HostPath(U"C:\\pics")));
  const auto size = [&] { return std::filesystem::file_size(source); };
  const std::uintmax_t after_move = size();
  for (int wait = 0; wait < 500 && size() == after_move; ++wait) std::this_thread::sleep_for(10ms);
  writer.Stop();
  const std::string grown = ReadHostFile(source).value_or("");
  EXPECT_GT(grown.size(), after_move) << "the writer was held off";
  std::string expected = "first 14 bytes";
  while (expected.size() < grown.size()) expected += chunk;
  EXPECT_EQ(expected, grown);
}

}  // namespace quillmoor
