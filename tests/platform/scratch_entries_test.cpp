// Entries named like the layer's own scratch files that are not what they
// seem: special files, other users' files, files of a writer still at work.
// Reading a directory must neither hang on them nor delete what is not its
// own to delete.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "platform/interrupted_moves.h"
#include "platform/posix_file_services.h"
#include "tests/platform/failing_system_calls.h"
#include "tests/platform/temporary_drives.h"

namespace quillmoor {

namespace {

constexpr uid_t kNobody = 65534;

// The id of a process that has ended.
pid_t EndedProcess() {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Runs `read` and waits a while for it; should it hang on a FIFO, the FIFO
// gets a writer, which lets it go on. False when it hung.
bool EndsWithoutHanging(const std::function<void()>& read, const std::string& fifo) {
  std::packaged_task<void()> task(read);
  std::future<void> done = task.get_future();
  std::thread reader(std::move(task));
  const bool ended = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  reader.join();
  return ended;
}

bool MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

}  // namespace

TEST(ScratchEntries, SpecialFilesNamedLikeScratchFilesNeitherHangTheLayerNorGo) {
  const bool root = ::geteuid() == 0;
  const struct {
    const char* kind;
    std::function<bool(const std::string&)> make;
    mode_t type;
  } kKinds[] = {
      {"FIFO", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }, S_IFIFO},
      {"socket", MakeSocket, S_IFSOCK},
      {"directory", [](const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; },
       S_IFDIR},
      {"symbolic link",
       [](const std::string& path) { return ::symlink("beach01.jpg", path.c_str()) == 0; },
       S_IFLNK},
      {"device node",
       [](const std::string& path) {
         return ::mknod(path.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
       },
       S_IFCHR},
  };
  const std::string ended = kTemporaryPrefix + std::to_string(EndedProcess()) + "-0";
  for (const auto& kind : kKinds) {
    if (kind.type == S_IFCHR && !root) continue;  // only root makes device nodes
    for (const std::string& name : {ended + ".intent", ended}) {
      for (const char* place : {"top/pics", "top"}) {
        SCOPED_TRACE(std::string(kind.kind) + " " + name + " in " + place);
        TemporaryDrives drives;
        const std::string chosen = drives.FolderOfC() + "/top/pics";
        std::filesystem::create_directories(chosen);
        ASSERT_TRUE(WriteHostFile(chosen + "/beach01.jpg", "picture"));
        const std::string planted = drives.FolderOfC() + "/" + place + "/" + name;
        ASSERT_TRUE(kind.make(planted)) << std::strerror(errno);
        PosixFileServices fs(drives.Table());
        FsStatus listed = FsStatus::Failed;

        EXPECT_TRUE(
            EndsWithoutHanging([&] { listed = fs.StartListing(U"C:\\top\\pics\\*.*"); }, planted))
            << "the layer hung on it";

        EXPECT_EQ(FsStatus::Ok, listed);
        EXPECT_EQ(std::optional<Text>(U"beach01.jpg"), fs.NextName());
        struct stat after {};
        ASSERT_EQ(0, ::lstat(planted.c_str(), &after)) << "it was deleted";
        EXPECT_EQ(kind.type, after.st_mode & S_IFMT);
      }
    }
  }
}

TEST(ScratchEntries, AScratchFileOfAnotherUserStays) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  TemporaryDrives drives;
  const std::string parent = drives.FolderOfC() + "/top";
  std::filesystem::create_directories(parent + "/pics");
  const std::string ended = kTemporaryPrefix + std::to_string(EndedProcess()) + "-0";
  for (const std::string& name : {ended, ended + ".intent"}) {
    ASSERT_TRUE(WriteHostFile(parent + "/" + name, "not ours"));
    ASSERT_EQ(0, ::chown((parent + "/" + name).c_str(), kNobody, kNobody));
  }
  PosixFileServices fs(drives.Table());

  ASSERT_EQ(FsStatus::Ok, fs.StartListing(U"C:\\top\\pics\\*.*"));

  EXPECT_EQ((std::vector<std::string>{ended, ended + ".intent", "pics"}), HostEntries(parent));
}

// A writer at work holds its scratch files locked; its process id tells
// nothing, as another process may have it by now.
TEST(ScratchEntries, OnlyScratchFilesThatNoWriterHoldsAreCleared) {
  TemporaryDrives drives;
  const std::string chosen = drives.HostPath(U"C:\\pics");
  const std::string copies = drives.HostPath(U"C:\\copies");
  std::filesystem::create_directories(chosen);
  std::filesystem::create_directories(copies);
  ASSERT_TRUE(WriteHostFile(chosen + "/beach01.jpg", "picture"));
  ASSERT_TRUE(WriteHostFile(copies + "/beach01.jpg", "picture"));
  ASSERT_TRUE(WriteHostFile(chosen + "/dog1.jpg", "dog"));
  ASSERT_TRUE(WriteHostFile(copies + "/dog1.jpg", "dog"));
  const auto intent_of = [&](const std::string& name) {
    struct stat source {};
    EXPECT_EQ(0, ::stat((chosen + "/" + name).c_str(), &source));
    return MoveIntent{
        name, copies, name, source.st_size, source.st_mtim.tv_sec, source.st_mtim.tv_nsec};
  };
  // Both named by this process's id, which is running: the records' writer
  // is not, unless it holds the record.
  const std::string mine = kTemporaryPrefix + std::to_string(::getpid());
  const std::string held = mine + "-1";
  const std::string abandoned = mine + "-2";
  ASSERT_TRUE(WriteHostFile(chosen + "/" + held + ".intent", RecordText(intent_of("dog1.jpg"))));
  ASSERT_TRUE(
      WriteHostFile(chosen + "/" + abandoned + ".intent", RecordText(intent_of("beach01.jpg"))));
  ASSERT_TRUE(WriteHostFile(chosen + "/" + held, "half a copy"));
  ASSERT_TRUE(WriteHostFile(chosen + "/" + abandoned, "half a copy"));
  HeldLock held_record(chosen + "/" + held + ".intent");
  HeldLock held_copy(chosen + "/" + held);
  ASSERT_TRUE(held_record.Held() && held_copy.Held());
  PosixFileServices fs(drives.Table());

  ASSERT_EQ(FsStatus::Ok, fs.StartListing(U"C:\\pics\\*.*"));

  EXPECT_EQ((std::vector<std::string>{held, held + ".intent", "dog1.jpg"}), HostEntries(chosen));
  EXPECT_EQ(std::optional<std::string>("picture"), ReadHostFile(copies + "/beach01.jpg"));
  held_record.Release();
  held_copy.Release();

  // Once the writer lets go, the next read settles its record too.
  PosixFileServices next(drives.Table());
  ASSERT_EQ(FsStatus::Ok, next.StartListing(U"C:\\pics\\*.*"));
  EXPECT_EQ(std::vector<std::string>{}, HostEntries(chosen));
  EXPECT_EQ(std::optional<std::string>("dog"), ReadHostFile(copies + "/dog1.jpg"));
}

// Another program of the same user reads both directories while a move
// across file systems is at work: it leaves that move alone.
TEST(ScratchEntries, AMoveAtWorkHoldsItsScratchFilesAgainstOtherReaders) {
  if (!SecondFileSystem()) GTEST_SKIP() << "no second file system on this machine";
  TemporaryDrives drives;
  std::filesystem::create_directories(drives.HostPath(U"C:\\pics"));
  std::filesystem::create_directories(drives.HostPath(U"D:\\Beach"));
  ASSERT_TRUE(WriteHostFile(drives.HostPath(U"C:\\pics\\beach01.jpg"), "picture"));
  FailingSystemCalls calls;
  bool looked = false;
  const auto look = [&] {
    PosixFileServices other(drives.Table());
    (void)other.StartListing(U"C:\\pics\\*.*");
    (void)other.StartListing(U"D:\\Beach\\*.*");
    looked = true;
  };
  // Before the copy takes its name, and before the source goes.
  calls.Before(Call::RenameAt2, look, kTemporaryPrefix);
  calls.Before(Call::UnlinkAt, look, "beach01");
  PosixFileServices fs(drives.Table(), calls);

  EXPECT_EQ(FsStatus::Ok, fs.Move(U"C:\\pics\\beach01.jpg", U"D:\\Beach\\Beach01.jpg"));

  EXPECT_TRUE(looked);
  EXPECT_EQ(std::vector<std::string>{}, HostEntries(drives.HostPath(U"C:\\pics")));
  EXPECT_EQ(std::vector<std::string>{"Beach01.jpg"}, HostEntries(drives.HostPath(U"D:\\Beach")));
  EXPECT_EQ(std::optional<std::string>("picture"),
            ReadHostFile(drives.HostPath(U"D:\\Beach\\Beach01.jpg")));
}

}  // namespace quillmoor
