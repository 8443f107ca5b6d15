// A move across file systems killed at any step is settled by the next
// start, which reads the chosen directory first: the file ends up exactly
// once, whole, and nothing of the layer's own is left behind.

#include "platform/interrupted_moves.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/posix_file_services.h"
#include "tests/platform/failing_system_calls.h"
#include "tests/platform/temporary_drives.h"

namespace quillmoor {

namespace {

// The id of a process that has ended.
pid_t EndedProcess() {
  // Pending output is written out before the fork, so the child holds no second copy of it.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // The child has been reaped by now. Left as a zombie, its id would still count as existing when
  // probed.
  return child;
}

class InterruptedMove : public testing::Test {
 protected:
  void SetUp() override {
    if (!SecondFileSystem()) GTEST_SKIP() << "no second file system on this machine";
    // Larger than one block of the comparison, so a difference near the end
    // is looked at too.
    content_.resize(300000);
    // i * 13 alone would repeat every 256 bytes and look the same at every block boundary. With i
    // / 7 added the pattern repeats every 448 bytes, so a block of 4096 or 65536 bytes copied to
    // the wrong place shows up as a difference.
    for (size_t i = 0; i < content_.size(); ++i) content_[i] = static_cast<char>(i * 13 + i / 7);
    std::filesystem::create_directories(drives_.HostPath(U"C:\\pics"));
    std::filesystem::create_directories(drives_.HostPath(U"D:\\Beach"));
    ASSERT_TRUE(WriteHostFile(Source(), content_));
  }

  std::string Source() const { return drives_.HostPath(U"C:\\pics\\beach01.jpg"); }
  std::string Target() const { return drives_.HostPath(U"D:\\Beach\\Beach01.jpg"); }
  // Callers that look at front() count on the layer's scratch names coming before beach01.jpg in
  // this list.
  std::vector<std::string> SourceEntries() const {
    return HostEntries(drives_.HostPath(U"C:\\pics"));
  }
  std::vector<std::string> TargetEntries() const {
    return HostEntries(drives_.HostPath(U"D:\\Beach"));
  }

  // Moves the file across in a child process that is killed just before its
  // first `call` naming an entry that begins with `naming`.
  void MoveKilledBefore(Call call, const std::string& naming) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      FailingSystemCalls calls;
      // SIGKILL cannot be caught, so no destructor or cleanup runs in the child. The kernel closes
      // its descriptors, which is all that happens in a real crash too.
      const auto die = [] { ::raise(SIGKILL); };
      calls.Before(call, die, naming);
      PosixFileServices fs(drives_.Table(), calls);
      (void)fs.Move(U"C:\\pics\\beach01.jpg", U"D:\\Beach\\Beach01.jpg");
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that never reaches the chosen call leaves through _exit(0) and fails here, so a
    // wrong step or name cannot pass for a kill. As an ASSERT in a helper, it ends only this
    // function and not the test that called it.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the move ran to its end";
  }

  void MoveKilledBetweenRenameAndDeletion() {
    // The source is deleted only after the copy has its final name, so a kill at this point leaves
    // two whole files. The two checks below make sure of that starting state.
    MoveKilledBefore(Call::UnlinkAt, "beach01");
    ASSERT_EQ(std::optional<std::string>(content_), ReadHostFile(Source()));
    ASSERT_EQ(std::optional<std::string>(content_), ReadHostFile(Target()));
  }

  // What the next start does first: list the chosen directory.
  void NextStart(SystemCalls& calls = HostSystemCalls()) {
    // A new object stands for the new process: it knows nothing of the move except what lies on
    // disk. The listing's own result is dropped, since the tests judge the folders afterwards.
    PosixFileServices fs(drives_.Table(), calls);
    (void)fs.StartListing(U"C:\\pics\\*.*");
  }

  TemporaryDrives drives_;
  std::string content_;
};

TEST_F(InterruptedMove, TheNextStartLeavesTheFileOnceWhereverTheMoveWasKilled) {
  // An empty `naming` is the beginning of every name, so the first such call counts. `moved` turns
  // true once the copy has been renamed into place: before that the start must give the move up,
  // after it the start must finish it.
  const struct {
    const char* step;
    Call call;
    const char* naming;
    bool moved;
  } kSteps[] = {
      {"writing the record", Call::Write, "", false},
      {"copying", Call::Futimens, "", false},
      {"renaming the copy into place", Call::RenameAt2, kTemporaryPrefix, false},
      {"deleting the source", Call::UnlinkAt, "beach01", true},
      {"deleting the record", Call::UnlinkAt, kTemporaryPrefix, true},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(std::string("killed before ") + step.step);
    // A row that completes the move takes the source away, so each round writes it anew and clears
    // the target, which would otherwise stand in the way of the rename.
    ASSERT_TRUE(WriteHostFile(Source(), content_));
    std::filesystem::remove(Target());
    MoveKilledBefore(step.call, step.naming);
    // This holds even for the kill before the first write, where the record exists but is still
    // empty. Such a record must read as none and simply be cleared.
    ASSERT_TRUE(SourceEntries().front().starts_with(kTemporaryPrefix)) << "the kill left no record";

    NextStart();

    // Whole listings are compared, so a scratch file left beside the picture fails the check as
    // well as a missing or doubled picture.
    EXPECT_EQ(step.moved ? std::vector<std::string>{} : std::vector<std::string>{"beach01.jpg"},
              SourceEntries());
    EXPECT_EQ(step.moved ? std::vector<std::string>{"Beach01.jpg"} : std::vector<std::string>{},
              TargetEntries());
    EXPECT_EQ(std::optional<std::string>(content_), ReadHostFile(step.moved ? Target() : Source()));
  }
}

TEST_F(InterruptedMove, TheSourceGoesOnlyWhileTheCopyHoldsTheSameBytesAndTheSourceIsUnchanged) {
  // Each change is made after the kill and before the next start. Only the untouched case may cost
  // the source; in the others the source may be the last good copy and has to stay.
  const struct {
    const char* change;
    std::function<void()> make;
    bool source_goes;
  } kChanges[] = {
      {"nothing", [] {}, true},
      {"the copy's last byte differs",
       [this] {
         std::string other = content_;
         other.back() = static_cast<char>(other.back() + 1);
         ASSERT_TRUE(WriteHostFile(Target(), other));
       },
       false},
      {"the copy is cut short",
       [this] { ASSERT_TRUE(WriteHostFile(Target(), content_.substr(0, content_.size() / 2))); },
       false},
      {"the source was touched since",
       [this] {
         // The access time is left alone and the bytes stay equal. Only the modification time
         // differs from the recorded one, and that must be enough to keep the source.
         const struct timespec times[2] = {{0, UTIME_OMIT}, {1400000000, 5}};
         ASSERT_EQ(0, ::utimensat(AT_FDCWD, Source().c_str(), times, 0));
       },
       false},
      {"the copy was deleted", [this] { std::filesystem::remove(Target()); }, false},
      {"the target directory was renamed",
       [this] {
         std::filesystem::rename(drives_.HostPath(U"D:\\Beach"), drives_.HostPath(U"D:\\Sea"));
       },
       false},
  };
  for (const auto& change : kChanges) {
    SCOPED_TRACE(change.change);
    ASSERT_TRUE(WriteHostFile(Source(), content_));
    // Undoes what the renaming row does to the folders, so that the rows do not depend on their
    // order.
    std::filesystem::remove_all(drives_.HostPath(U"D:\\Sea"));
    std::filesystem::create_directories(drives_.HostPath(U"D:\\Beach"));
    std::filesystem::remove(Target());
    MoveKilledBetweenRenameAndDeletion();
    change.make();

    NextStart();

    EXPECT_EQ(change.source_goes ? std::nullopt : std::optional<std::string>(content_),
              ReadHostFile(Source()));
    // The record goes in every row, also where the source is kept: the start has decided, and a
    // later one must not take the matter up again.
    EXPECT_EQ(
        change.source_goes ? std::vector<std::string>{} : std::vector<std::string>{"beach01.jpg"},
        SourceEntries())
        << "the record stayed";
  }
}

TEST_F(InterruptedMove, AFaultWhileSettlingLosesNothingAndTheStartAfterSettlesIt) {
  // Once(1) lets one call through and fails the second. The first Read is the record's and the
  // next the source's; the first Fsync is the target directory's and the next the source
  // directory's. A change in the order of these calls in the settling code moves the faults to
  // other steps.
  const struct {
    const char* what;
    Call call;
    int error;
    When when;
  } kFaults[] = {
      {"record unreadable", Call::Read, EIO, Once()},
      {"source unreadable", Call::Read, EIO, Once(1)},
      {"target directory not flushed", Call::Fsync, EIO, Once()},
      {"source directory refuses the deletion", Call::UnlinkAt, EACCES, Naming("beach01")},
      {"source directory not flushed", Call::Fsync, EIO, Once(1)},
      {"record not removed", Call::UnlinkAt, EACCES, Naming(kTemporaryPrefix)},
  };
  for (const auto& fault : kFaults) {
    SCOPED_TRACE(fault.what);
    ASSERT_TRUE(WriteHostFile(Source(), content_));
    std::filesystem::remove(Target());
    MoveKilledBetweenRenameAndDeletion();
    FailingSystemCalls failing;
    failing.Fail(fault.call, fault.error, fault.when);

    NextStart(failing);

    EXPECT_EQ(std::optional<std::string>(content_), ReadHostFile(Target()));
    const std::vector<std::string> left = SourceEntries();
    ASSERT_FALSE(left.empty());
    // The record has to outlive any failed step, as it is all the following start has to go by. In
    // the last rows the source may be gone already, so a record without its source must still
    // settle.
    EXPECT_TRUE(left.front().starts_with(kTemporaryPrefix)) << "the record went";

    NextStart();

    EXPECT_EQ(std::vector<std::string>{}, SourceEntries());
    EXPECT_EQ(std::optional<std::string>(content_), ReadHostFile(Target()));
  }
}

TEST(Leftovers, OnlyThoseOfEndedProcessesAreCleared) {
  TemporaryDrives drives;
  const std::string chosen = drives.HostPath(U"C:\\pics");
  const std::string copies = drives.HostPath(U"C:\\copies");
  std::filesystem::create_directories(chosen);
  std::filesystem::create_directories(copies);
  ASSERT_TRUE(WriteHostFile(chosen + "/beach01.jpg", "picture"));
  ASSERT_TRUE(WriteHostFile(copies + "/beach01.jpg", "picture"));
  struct stat source {};
  ASSERT_EQ(0, ::stat((chosen + "/beach01.jpg").c_str(), &source));
  // Size, time and bytes all fit the files on disk, so this record would be settled if its process
  // had ended. Only the running process holds it back.
  const MoveIntent intent{"beach01.jpg",         copies,
                          "beach01.jpg",         source.st_size,
                          source.st_mtim.tv_sec, source.st_mtim.tv_nsec};
  const std::string prefix = kTemporaryPrefix;
  const std::string ended = prefix + std::to_string(EndedProcess());
  const std::string running = prefix + std::to_string(::getpid());
  // A running process's record with a copy in place: settling it would delete
  // the source under the hands of the move that is still at work, which
  // holds its scratch files locked.
  ASSERT_TRUE(WriteHostFile(chosen + "/" + running + "-4.intent", RecordText(intent)));
  ASSERT_TRUE(WriteHostFile(chosen + "/" + running + "-3", "half a copy"));
  ASSERT_TRUE(WriteHostFile(chosen + "/" + ended + "-3", "half a copy"));
  // This name has the prefix but no process id after it, so it belongs to no ended process and
  // must stay.
  ASSERT_TRUE(WriteHostFile(chosen + "/" + prefix + "notes", "not a scratch name"));
  const HeldLock record_held(chosen + "/" + running + "-4.intent");
  const HeldLock copy_held(chosen + "/" + running + "-3");
  ASSERT_TRUE(record_held.Held() && copy_held.Held());

  PosixFileServices fs(drives.Table());
  ASSERT_EQ(FsStatus::Ok, fs.StartListing(U"C:\\pics\\*.*"));

  // Of the five files only the ended process's half copy is gone. The source is still there, so
  // the running process's record was not acted on.
  EXPECT_EQ((std::vector<std::string>{running + "-3", running + "-4.intent", prefix + "notes",
                                      "beach01.jpg"}),
            HostEntries(chosen));
  EXPECT_EQ(std::optional<Text>(U"beach01.jpg"), fs.NextName());
}

TEST(MoveRecord, ACutOffOrForeignRecordReadsAsNone) {
  // The time lies a day before 1970 and has the largest nanosecond value, so the round trip also
  // covers a negative number and the full width of the field.
  const MoveIntent intent{"beach01.jpg", "/media/ann/STICK/Beach", "Beach01.jpg", 300000, -86400,
                          999999999};
  const std::string text = RecordText(intent);
  ASSERT_EQ(std::optional<MoveIntent>(intent), ParseRecord(text));
  // Goes from the empty text up to one missing just its last byte. A cut inside the final number
  // would otherwise still read as a shorter, valid number.
  for (size_t length = 0; length < text.size(); ++length) {
    EXPECT_EQ(std::nullopt, ParseRecord(text.substr(0, length))) << "cut at " << length;
  }
  // A record that names anything but a bare name beside it could delete a
  // file elsewhere.
  const MoveIntent kForeign[] = {
      {"../beach01.jpg", "/d/Beach", "Beach01.jpg", 1, 0, 0},
      {"..", "/d/Beach", "Beach01.jpg", 1, 0, 0},
      {"beach01.jpg", "d/Beach", "Beach01.jpg", 1, 0, 0},
      {"beach01.jpg", "/d/Beach", "x/Beach01.jpg", 1, 0, 0},
      {"beach01.jpg", "/d/Beach", "Beach01.jpg", -1, 0, 0},
  };
  for (const MoveIntent& foreign : kForeign) {
    EXPECT_EQ(std::nullopt, ParseRecord(RecordText(foreign))) << foreign.source;
  }
}

}  // namespace

}  // namespace quillmoor
