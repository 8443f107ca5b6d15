// Whatever fails and wherever the process is killed, no file is lost,
// replaced or half-written under its final name.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "core/go_recorder.h"
#include "core/organize_run.h"
#include "core/undo_go.h"
#include "platform/interrupted_moves.h"
#include "platform/posix_file_services.h"
#include "platform/posix_record_folder.h"
#include "tests/platform/failing_system_calls.h"
#include "tests/platform/temporary_drives.h"

namespace quillmoor {

namespace {

// Puts file moves, whole runs and undos through forced faults and SIGKILL, then reads the
// directories back to see that the seeded files survived. The kill tests share one loop,
// KillAtManyMoments: seed a tree, do the work in a forked child, kill it, let a fresh start settle
// what is left, then compare. The fault tests stay in this process and plan a failure in
// FailingSystemCalls before the move or run. A seeded file is known by its content, not its path,
// so contents must be unique within a tree. Seeding must come before the work, and the next start
// before the check.
std::string LowerAscii(std::string text) {
  for (char& c : text) {
    // Only the 26 ASCII capitals change, whatever the locale; bytes of other encodings pass
    // through as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Every regular file below a host folder, path relative to it => content.
std::map<std::string, std::string> HostTree(const std::string& folder) {
  std::map<std::string, std::string> files;
  // With an error code in place of exceptions, a folder that is missing gives the end iterator at
  // once and so an empty map.
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // is_regular_file follows links, so a link to a picture would pass for a second copy of it
    // without the is_symlink test.
    if (!it->is_regular_file() || it->is_symlink()) continue;
    const std::string relative = std::filesystem::relative(it->path(), folder).string();
    // A file that cannot be read counts as empty, which matches no seeded content, since those
    // begin with "file ".
    files[relative] = ReadHostFile(it->path().string()).value_or("");
  }
  return files;
}

// A multiset, so that a file present twice counts twice: a duplicate makes two trees unequal just
// as a loss does, while a mere change of path does not.
std::multiset<std::string> Contents(const std::map<std::string, std::string>& tree) {
  std::multiset<std::string> contents;
  for (const auto& [path, content] : tree) contents.insert(content);
  return contents;
}

// Files named <root><number>.jpg, `per_root` of each of `roots` roots, each
// with content of its own; every `large_every`-th one large enough to take
// several blocks to copy. Gives content => name.
std::map<std::string, std::string> SeedNumberedFiles(const std::string& folder, int roots,
                                                     int per_root, int large_every = 0) {
  std::filesystem::create_directories(folder);
  std::map<std::string, std::string> originals;
  int serial = 0;
  for (int root = 0; root < roots; ++root) {
    // Two letters after "set" count the roots in base 26: root 0 gives "setaa", root 25 "setaz",
    // root 27 "setbb".
    const std::string stem = std::string("set") + static_cast<char>('a' + root / 26) +
                             static_cast<char>('a' + root % 26);
    for (int number = 1; number <= per_root; ++number, ++serial) {
      const std::string name = stem + std::to_string(number) + ".jpg";
      // The serial number runs on across roots and makes the content unique; without it two files
      // could share one key in the map and one of them would go unchecked.
      std::string content = "file " + std::to_string(serial) + " ";
      // With large_every 4, serials 0, 4 and 8 get 300000 bytes of filler; serial 7 gets 1 + 7 %
      // 50 = 8. With 0 the first test is false, which also keeps the remainder from dividing by
      // zero.
      const size_t size = large_every > 0 && serial % large_every == 0 ? 300000 : 1 + serial % 50;
      content.resize(content.size() + size, static_cast<char>('a' + serial % 26));
      EXPECT_TRUE(WriteHostFile(folder + "/" + name, content));
      originals[content] = name;
    }
  }
  return originals;
}

// Checks that every original file exists exactly once below `folders`, whole,
// under its old or its new name (which differs only in letter case), and
// that nothing else is there: no copy under a final name, no temporary file
// or record of the layer.
void ExpectEveryFileOnce(const std::map<std::string, std::string>& originals,
                         const std::vector<std::string>& folders) {
  // Counts by content over all the folders together, so a file that stands in both source and
  // target of a move comes to 2.
  std::map<std::string, int> seen;
  for (const std::string& folder : folders) {
    for (const auto& [path, content] : HostTree(folder)) {
      const std::string name = std::filesystem::path(path).filename().string();
      // Tested before the content, as a scratch file may already hold a whole copy and would
      // otherwise be counted as the file itself.
      if (name.starts_with(kTemporaryPrefix)) {
        ADD_FAILURE() << path << " is left behind";
        continue;
      }
      const auto original = originals.find(content);
      // A copy cut short has a content that is no key of the map, so half-written files end here.
      if (original == originals.end()) {
        ADD_FAILURE() << path << " is no whole original file";
        continue;
      }
      // The run may change the case of letters, so "setaa1.jpg" and "Setaa1.jpg" are taken as the
      // same name.
      EXPECT_EQ(LowerAscii(original->second), LowerAscii(name)) << path;
      ++seen[content];
    }
  }
  for (const auto& [content, name] : originals) {
    // Indexing puts in a 0 for a content not met above, so a lost file fails as 0 and a doubled
    // one as 2.
    EXPECT_EQ(1, seen[content]) << name;
  }
}

// Runs `work` in a child process; with `kill_at` > 0 the child is killed by
// SIGKILL just before its kill_at-th system call through the layer. Gives
// the child's wait status.
int RunInChild(const std::function<void(SystemCalls&)>& work, long kill_at) {
  // The child inherits a copy of the stdio buffers; text still waiting in them could be printed by
  // both processes.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    FailingSystemCalls calls;
    long seen = 0;
    // The count goes up before it is compared, so kill_at 1 dies before the first call, and
    // kill_at 0 matches no call and lets the work run to its end.
    calls.OnEveryCall([&] {
      if (++seen == kill_at) ::raise(SIGKILL);
    });
    // When the work returns, the child leaves by _exit, so the destructors of objects copied from
    // the parent and the rest of the test program do not run a second time.
    work(calls);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// Runs `work` in a child process that is killed by SIGKILL from outside
// after `delay`, wherever it happens to be.
void RunInChildKilledAfter(const std::function<void(SystemCalls&)>& work,
                           std::chrono::microseconds delay) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // The plain host calls, with no counting hook between, so that the signal can also land within
    // a call or between two of them.
    work(HostSystemCalls());
    ::_exit(0);
  }
  // The child may be done before the delay is over. It has not been waited for yet, so its process
  // id still belongs to it and the signal does no harm elsewhere.
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

// The number of system calls `work` makes on a fresh copy of its world.
long CallsOf(const std::function<void(SystemCalls&)>& work) {
  // Runs the work to its end in this process, without a kill; the count then serves as the range
  // from which the kill points are taken.
  FailingSystemCalls calls;
  long seen = 0;
  calls.OnEveryCall([&] { ++seen; });
  work(calls);
  return seen;
}

// Kills a child doing `work` at evenly spread system calls and at spread
// moments in time, each time on a fresh world from `seed`, and checks the
// files after each kill once `next_start` has done what the next start of
// the program would.
void KillAtManyMoments(const std::function<std::map<std::string, std::string>()>& seed,
                       const std::function<void(SystemCalls&)>& work,
                       const std::function<void()>& next_start,
                       const std::vector<std::string>& folders) {
  constexpr int kCallKills = 40;
  constexpr int kTimedKills = 10;
  // Removes only the listed folders. Whatever else the work writes, such as the record of a GO,
  // has to be reset by seed.
  const auto clear = [&] {
    for (const std::string& folder : folders) std::filesystem::remove_all(folder);
  };
  seed();
  const long total = CallsOf(work);
  // With more calls than kills, the first round and the last lie well apart and the points between
  // spread over the run. A failure here leaves this function before any kill.
  ASSERT_GT(total, kCallKills);
  clear();

  // Stops at the first failure, so that one fault in the layer is not reported again for each
  // later kill point.
  for (int i = 0; i < kCallKills && !testing::Test::HasFailure(); ++i) {
    // Spreads the points from the first call to the last: with total 400, i = 0 gives 1, i = 1
    // gives 1 + 399 / 39 + 1 = 12, and i = 39 gives 1 + 399 + 0 = 400. The i % 3 shifts them a
    // little, so that calls repeating in a steady cycle are not met at the same step each time.
    const long kill_at = 1 + (total - 1) * i / (kCallKills - 1) + i % 3;
    SCOPED_TRACE("killed before system call " + std::to_string(kill_at) + " of " +
                 std::to_string(total));
    const std::map<std::string, std::string> originals = seed();
    const int status = RunInChild(work, kill_at);
    // The child must really have died of the signal; had it ended normally, the round would have
    // tested nothing. A point beyond the counted total is excused.
    EXPECT_TRUE(kill_at > total || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
    // Must come before the check, which takes any scratch file still there as a failure.
    next_start();
    ExpectEveryFileOnce(originals, folders);
    clear();
  }

  // Killing from outside lands anywhere, also inside a system call. The
  // delays spread over the time one whole run takes.
  seed();
  const auto start = std::chrono::steady_clock::now();
  // Status 0 means a normal exit, so the time measured is that of a whole run, with the fork and
  // the wait included.
  EXPECT_EQ(0, RunInChild(work, 0));
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  clear();
  for (int i = 0; i < kTimedKills && !testing::Test::HasFailure(); ++i) {
    // For a run of 50000 microseconds the delays are 0, 5000 and so on up to 45000; the first kill
    // may come before the child has done anything.
    const auto delay = whole * i / kTimedKills;
    SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " microseconds");
    const std::map<std::string, std::string> originals = seed();
    RunInChildKilledAfter(work, delay);
    next_start();
    ExpectEveryFileOnce(originals, folders);
    clear();
  }
}

TEST(Killed, ARunKilledAnywhereOnOneFileSystemKeepsEveryFileExactlyOnce) {
  TemporaryDrives drives;
  const std::string chosen = drives.HostPath(U"C:\\pics");
  // 30 roots of 10 files make 300 small files, "setaa1.jpg" to "setbd10.jpg".
  const auto seed = [&] { return SeedNumberedFiles(chosen, 30, 10); };
  const auto work = [&](SystemCalls& calls) {
    // Built inside the work, so that the counting run and each child start without anything
    // remembered from a run before.
    PosixFileServices fs(drives.Table(), calls);
    RootList roots;
    (void)OrganizeRun(fs, roots, {U"c:", U"C:\\pics", U"2", true, false}, [](RunMessage) {});
  };
  // The next start does nothing here: moves within one file system must leave the files in order
  // at the very moment of the kill, with nothing to repair.
  KillAtManyMoments(seed, work, [] {}, {chosen});
}

TEST(Killed, MovesKilledAnywhereAcrossFileSystemsLeaveEveryFileExactlyOnceAfterTheNextStart) {
  if (!SecondFileSystem()) {
    std::printf(
        "note: /tmp and /dev/shm are one file system here; only moves within one "
        "file system were killed\n");
    GTEST_SKIP();
  }
  TemporaryDrives drives;
  const std::string source = drives.HostPath(U"C:\\src");
  const std::string target = drives.HostPath(U"D:\\dst");
  const auto seed = [&] {
    // The target is one of the folders cleared after each round, and a move needs it to be there.
    std::filesystem::create_directories(target);
    // 40 files, of which 10 are large, so that kills also fall in the middle of a copy.
    return SeedNumberedFiles(source, 8, 5, 4);
  };
  const auto work = [&](SystemCalls& calls) {
    PosixFileServices fs(drives.Table(), calls);
    std::vector<Text> names;
    // The names are gathered before the first move, so that no file leaves the directory while it
    // is still being listed.
    if (fs.StartListing(U"C:\\src\\*.*") != FsStatus::Ok) return;
    while (const std::optional<Text> name = fs.NextName()) names.push_back(*name);
    for (const Text& name : names) (void)fs.Move(U"C:\\src\\" + name, U"D:\\dst\\" + name);
  };
  // The next start lists the chosen directory before anything else.
  const auto next_start = [&] {
    // Only the source is listed, yet the target is checked afterwards as well: what lies beside
    // the source must be enough to settle a copy on the other drive.
    PosixFileServices fs(drives.Table());
    EXPECT_EQ(FsStatus::Ok, fs.StartListing(U"C:\\src\\*.*"));
  };
  KillAtManyMoments(seed, work, next_start, {source, target});
}

TEST(Faults, FailedStepOfACopyAcrossFileSystemsLeavesOnlyTheWholeSource) {
  if (!SecondFileSystem()) GTEST_SKIP() << "no second file system on this machine";
  const struct {
    const char* what;
    Call call;
    int error;
    // Picks the call that fails. Once(n) lets n such calls pass first: of the flushes, Once() hits
    // the record, Once(1) the source directory, Once(2) the copy and Once(3) the target directory.
    // A new flush or write among the steps shifts these numbers.
    When when;
    FsStatus status;
  } kCases[] = {
      // In the order of the steps: the record beside the source, the copy,
      // the rename, the deletion of the source.
      {"source directory refuses the record", Call::OpenAt, EACCES, Naming(kTemporaryPrefix, 1),
       FsStatus::NoPermission},
      {"disk full at the record", Call::Write, ENOSPC, Once(), FsStatus::DiskFull},
      {"record not flushed", Call::Fsync, EIO, Once(), FsStatus::Failed},
      {"source directory not flushed after the record", Call::Fsync, EIO, Once(1),
       FsStatus::Failed},
      {"target directory refuses the temporary file", Call::OpenAt, EACCES,
       When{1, 1, kTemporaryPrefix}, FsStatus::NoPermission},
      {"disk full at the first write", Call::Write, ENOSPC, Once(1), FsStatus::DiskFull},
      {"disk full halfway", Call::Write, ENOSPC, Once(2), FsStatus::DiskFull},
      {"quota exceeded", Call::Write, EDQUOT, Once(1), FsStatus::DiskFull},
      {"source unreadable", Call::Read, EIO, Once(1), FsStatus::Failed},
      {"permission bits refused", Call::Fchmod, EPERM, Once(), FsStatus::NoPermission},
      {"times refused", Call::Futimens, EPERM, Once(), FsStatus::NoPermission},
      {"copy not flushed", Call::Fsync, EIO, Once(2), FsStatus::Failed},
      {"temporary not renamed", Call::RenameAt2, EIO, Naming(kTemporaryPrefix, 1),
       FsStatus::Failed},
      {"target directory not flushed", Call::Fsync, EIO, Once(3), FsStatus::Failed},
      {"source directory refuses the deletion", Call::UnlinkAt, EACCES, Naming("beach", 1),
       FsStatus::NoPermission},
  };
  // Large enough that the copy takes more than one write, which the case "disk full halfway"
  // needs: it lets the record and the first block through.
  std::string content(600000, 'x');
  // The bytes run through all 256 values, as i = 37 gives 259, stored as 3, so a block that is
  // missing or filled with one byte shows in the comparison.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TemporaryDrives drives;
    FailingSystemCalls calls;
    PosixFileServices fs(drives.Table(), calls);
    const std::string source = drives.HostPath(U"C:\\pics\\beach01.jpg");
    std::filesystem::create_directories(drives.HostPath(U"C:\\pics"));
    std::filesystem::create_directories(drives.HostPath(U"D:\\Beach"));
    ASSERT_TRUE(WriteHostFile(source, content));
    calls.Fail(c.call, c.error, c.when);

    EXPECT_EQ(c.status, fs.Move(U"C:\\pics\\beach01.jpg", U"D:\\Beach\\Beach01.jpg"));
    EXPECT_TRUE(ReadHostFile(source) == content) << "the source changed";
    // Exact lists, so a record or a temporary file left behind fails too.
    EXPECT_EQ(std::vector<std::string>{"beach01.jpg"}, HostEntries(drives.HostPath(U"C:\\pics")));
    // Holds even for the last two cases, which fail after the rename: the copy already has its
    // final name by then and has to be taken away again.
    EXPECT_EQ(std::vector<std::string>{}, HostEntries(drives.HostPath(U"D:\\Beach")));

    // The fault has passed; the next try goes through.
    EXPECT_EQ(FsStatus::Ok, fs.Move(U"C:\\pics\\beach01.jpg", U"D:\\Beach\\Beach01.jpg"));
    // The same services object does the second try, so a failed move must not leave anything in it
    // that hinders the next one.
    EXPECT_TRUE(ReadHostFile(drives.HostPath(U"D:\\Beach\\Beach01.jpg")) == content);
    EXPECT_EQ(std::vector<std::string>{}, HostEntries(drives.HostPath(U"C:\\pics")));
  }
}

TEST(Faults, SourceDeletedDuringACopyAcrossFileSystemsKeepsTheCopy) {
  if (!SecondFileSystem()) GTEST_SKIP() << "no second file system on this machine";
  TemporaryDrives drives;
  FailingSystemCalls calls;
  PosixFileServices fs(drives.Table(), calls);
  const std::string source = drives.HostPath(U"C:\\beach01.jpg");
  ASSERT_TRUE(WriteHostFile(source, "only copy"));
  // By the time the layer deletes the source, the copy stands under its final name. The removal
  // here goes straight to the host, past the hooked calls, as another program's would.
  calls.Before(Call::UnlinkAt, [&] { std::filesystem::remove(source); });

  // Finding the source already gone must count as success; taking the copy back, as after a
  // refused deletion, would destroy the last one.
  EXPECT_EQ(FsStatus::Ok, fs.Move(U"C:\\beach01.jpg", U"D:\\Beach01.jpg"));
  EXPECT_EQ(std::optional<std::string>("only copy"),
            ReadHostFile(drives.HostPath(U"D:\\Beach01.jpg")));
}

TEST(Faults, ARunGoesOnPastEachFaultAndLosesNothing) {
  const struct {
    const char* what;
    std::function<void(FailingSystemCalls&, const std::string& chosen)> arrange;
    Text line;  // how the line of the file that the fault stops begins
  } kCases[] = {
      {"disk full",
       [](FailingSystemCalls& calls, const std::string&) {
         // Lets the rename of beach01 pass and fails the next, that of beach02.
         calls.Fail(Call::RenameAt2, ENOSPC, Once(1));
       },
       U"Beach02.jpg--> C:\\pics\\Beach (not moved: the disk is full)\r\n"},
      {"source directory refuses",
       [](FailingSystemCalls& calls, const std::string&) {
         // Matches by the lower-case name on disk, so it is the old name that meets the fault,
         // while "Dog" in the next case can only match a new one.
         calls.Fail(Call::RenameAt2, EACCES, Naming("beach02"));
       },
       U"Beach02.jpg--> C:\\pics\\Beach (not moved: no permission)\r\n"},
      {"target directory refuses",
       [](FailingSystemCalls& calls, const std::string&) {
         calls.Fail(Call::RenameAt2, EACCES, Naming("Dog"));
       },
       U"Dog2.jpg--> C:\\pics\\Dog (not moved: no permission)\r\n"},
      {"sub-directory refused",
       [](FailingSystemCalls& calls, const std::string&) {
         // The fault stays for the whole run, so both dog files are refused and their lines stand
         // one after the other.
         calls.Fail(Call::MkdirAt, EACCES, Naming("Dog"));
       },
       U"Dog1.jpg--> C:\\pics\\Dog (not moved: no permission)\r\n"
       U"Dog2.jpg--> C:\\pics\\Dog (not moved: no permission)\r\n"},
      {"sub-directory on a read-only file system",
       [](FailingSystemCalls& calls, const std::string&) {
         calls.Fail(Call::MkdirAt, EROFS, Naming("Dog"));
       },
       U"Dog1.jpg--> C:\\pics\\Dog (not moved: no permission)\r\n"},
      {"sub-directory's name too long for the file system",
       [](FailingSystemCalls& calls, const std::string&) {
         calls.Fail(Call::MkdirAt, ENAMETOOLONG, Naming("Dog"));
       },
       U"Dog1.jpg--> C:\\pics\\Dog (not moved: the name is too long for the drive)\r\n"
       U"Dog2.jpg--> C:\\pics\\Dog (not moved: the name is too long for the drive)\r\n"},
      {"file deleted by another program after the listing",
       [](FailingSystemCalls& calls, const std::string& chosen) {
         // Takes beach03 away before the first rename, when the listing is already done. The path
         // is copied into the hook, which runs only after this function has returned.
         calls.Before(Call::RenameAt2, [=] { std::filesystem::remove(chosen + "/beach03.jpg"); });
       },
       U"Beach03.jpg--> C:\\pics\\Beach (not moved: the file is gone)\r\n"},
      {"drive pulled out",
       [](FailingSystemCalls& calls, const std::string&) {
         // Two renames go through, beach01 and beach02, so beach03 is the first file to meet the
         // missing drive.
         calls.VanishAfter(Call::RenameAt2, 2, EIO);
       },
       U"Beach03.jpg--> C:\\pics\\Beach (not moved: the move failed)\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TemporaryDrives drives;
    const std::string chosen = drives.HostPath(U"C:\\pics");
    std::filesystem::create_directories(chosen);
    // Each file holds its own name as content, so the multisets below tell which file is lost.
    for (const char* name : {"beach01.jpg", "beach02.jpg", "beach03.jpg", "dog1.jpg", "dog2.jpg"}) {
      ASSERT_TRUE(WriteHostFile(chosen + "/" + name, name));
    }
    const std::multiset<std::string> before = Contents(HostTree(chosen));
    FailingSystemCalls calls;
    c.arrange(calls, chosen);
    PosixFileServices fs(drives.Table(), calls);
    RootList roots;

    const Text moves =
        OrganizeRun(fs, roots, {U"c:", U"C:\\pics", U"2", true, false}, [](RunMessage) {});

    EXPECT_NE(Text::npos, moves.find(c.line)) << ToHostBytes(moves);
    // The line break straight after the directory means that no reason follows: beach01 is moved
    // in each case, whatever stops a later file.
    EXPECT_NE(Text::npos, moves.find(U"Beach01.jpg--> C:\\pics\\Beach\r\n"));
    std::multiset<std::string> after = Contents(HostTree(chosen));
    // This one file was deleted by the hook and not by the run, so it is put back into the count
    // before comparing.
    if (std::string(c.what).starts_with("file deleted")) after.insert("beach03.jpg");
    EXPECT_EQ(before, after);
  }
}

TEST(HostileNames, NothingIsLostAndNothingIsWrittenOutsideTheChosenDirectory) {
  TemporaryDrives drives;
  const std::string& root = drives.FolderOfC();
  const std::string chosen = root + "/pics";
  std::filesystem::create_directories(chosen);
  std::filesystem::create_directories(root + "/beside");
  // A file outside the chosen directory, placed where the name "..\..\beside\x1.jpg" would lead if
  // its backslashes were taken as separators.
  ASSERT_TRUE(WriteHostFile(root + "/beside/beach09.jpg", "beside"));
  // 250 letters and "1.jpg" make 255 bytes, the usual limit for one name on Linux file systems.
  const std::string kLong(250, 'b');
  const std::string kNames[] = {
      std::string("caf\xE9") + "1.jpg",
      std::string("caf\xE9") + "2.jpg",  // not UTF-8
      "a\\b1.jpg",
      "..\\..\\beside\\x1.jpg",  // backslashes
      "star*1.jpg",
      "what?1.jpg",
      "new\nline1.jpg",
      "colon:1.jpg",
      kLong + "1.jpg",
      kLong + "2.jpg",  // 255 bytes
      "beach01.jpg",
      "BEACH01.jpg",
      "Beach02.jpg",  // only the case differs
      "..1.jpg",
      ". beach03.jpg",  // dots in front
      " beach04.jpg",
      " beach05.jpg",  // a leading blank
  };
  for (const std::string& name : kNames) {
    ASSERT_TRUE(WriteHostFile(chosen + "/" + name, "content of " + name)) << name;
  }
  // Taken from the root of the drive and not from the chosen directory, so that a file written
  // beside it shows up as well.
  const std::map<std::string, std::string> before = HostTree(root);
  PosixFileServices fs(drives.Table());
  RootList roots;

  const Text moves =
      OrganizeRun(fs, roots, {U"c:", U"C:\\pics", U"1", true, false}, [](RunMessage) {});

  const std::map<std::string, std::string> after = HostTree(root);
  EXPECT_EQ(Contents(before), Contents(after));
  for (const auto& [path, content] : after) {
    // Equal contents alone would not reveal a file moved out of the chosen directory, so the paths
    // are checked too.
    EXPECT_TRUE(path.starts_with("pics/") || path == "beside/beach09.jpg") << path;
  }
  EXPECT_EQ((std::vector<std::string>{"beside", "pics"}), HostEntries(root));
  // These names must stay where they were, unchanged to the byte.
  for (const std::string name : {"a\\b1.jpg", "..\\..\\beside\\x1.jpg", "star*1.jpg", "what?1.jpg",
                                 "new\nline1.jpg", "colon:1.jpg", "..1.jpg", ". beach03.jpg"}) {
    EXPECT_EQ(std::optional<std::string>("content of " + name), ReadHostFile(chosen + "/" + name))
        << name;
  }
  // Only the first letter turns into a capital, so the name keeps its 255 bytes and still fits.
  EXPECT_TRUE(ReadHostFile(chosen + "/B" + kLong.substr(1) + "/B" + kLong.substr(1) + "1.jpg"));
  // The leading blank is part of the root and has no capital, so the name stays as it was.
  EXPECT_TRUE(ReadHostFile(chosen + "/ beach/ beach04.jpg"));
  // The byte that is not UTF-8 is missing from the directory's name but kept in the file's. The
  // literal is split because the digit 1 would otherwise be read as part of the hex escape.
  EXPECT_TRUE(ReadHostFile(chosen + "/Caf/Caf\xE9"
                                    "1.jpg"));
  // "beach01.jpg" and "BEACH01.jpg" both become Beach01.jpg; the one that comes second must stay
  // behind and not replace the first.
  EXPECT_NE(Text::npos,
            moves.find(U"Beach01.jpg--> C:\\pics\\Beach (not moved: a file of that name is "
                       U"already there)"));
}

}  // namespace

}  // namespace quillmoor

namespace quillmoor {

namespace {

// Every original file is back in `folder` under its old name, letter case
// included, with its bytes, and nothing else is there: no sub-directory the
// GO made is left.
void ExpectEveryFileBack(const std::map<std::string, std::string>& originals,
                         const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& [content, name] : originals) names.push_back(name);
  // The map is ordered by content, where "file 10 " comes before "file 2 ", so the names need
  // sorting before they are compared with the listing.
  std::sort(names.begin(), names.end());
  // The listing names directories too, so a sub-directory that was not removed makes it longer
  // than the list of originals.
  EXPECT_EQ(names, HostEntries(folder));
  for (const auto& [content, name] : originals) {
    EXPECT_EQ(content, ReadHostFile(folder + "/" + name).value_or("missing")) << name;
  }
}

// A GO with its record, as the window runs it.
void RecordedGo(SystemCalls& calls, const TemporaryDrives& drives, const std::string& state,
                const Text& directory) {
  PosixFileServices fs(drives.Table(), calls);
  // Shares the system calls with the moves, so kill points also fall on the writing of the record.
  PosixRecordFolder folder(state, calls);
  GoRecorder recorder(folder, fs.HostPath(directory), "2026-12-22T08:00:00Z");
  RootList roots;
  (void)OrganizeRun(
      fs, roots, {directory.substr(0, 2), directory, U"2", true, false}, [](RunMessage) {},
      recorder);
  // Reached only when the run has ended; a child killed earlier leaves a record without this step,
  // and the Undo has to work from that.
  recorder.Finish();
}

// An Undo in a process of its own: the program started again.
void UndoAfterRestart(SystemCalls& calls, const TemporaryDrives& drives, const std::string& state) {
  // New objects throughout, so the Undo knows only what the record folder and the drives hold. A
  // warning counts as a failure.
  PosixFileServices fs(drives.Table(), calls);
  PosixRecordFolder folder(state, calls);
  (void)UndoLastGo(
      fs, folder, [](const Text& warning) { ADD_FAILURE() << ToHostBytes(warning); }, nullptr,
      nullptr);
}

TEST(Killed, AGoKilledAnywhereIsUndoneAfterARestartOnEitherDrive) {
  for (const Text directory : {U"C:\\pics", U"D:\\pics"}) {
    SCOPED_TRACE(ToHostBytes(directory));
    TemporaryDrives drives;
    TemporaryFolder home;
    const std::string state = home.Path() + "/state/Quillmoor";
    const std::string chosen = drives.HostPath(directory);
    // Filled by seed and read by undo, so the check compares with the files of the current round.
    std::map<std::string, std::string> originals;
    // Fresh each time, the folder above the state folder too: the GO makes
    // whichever is missing.
    const auto seed = [&] {
      // The state folder is not among the folders cleared after a round; a record left from an
      // earlier one would mislead the Undo.
      std::filesystem::remove_all(home.Path() + "/state");
      originals = SeedNumberedFiles(chosen, 30, 10);
      return originals;
    };
    const auto go = [&](SystemCalls& calls) { RecordedGo(calls, drives, state, directory); };
    const auto undo = [&] {
      UndoAfterRestart(HostSystemCalls(), drives, state);
      // Stricter than the check that follows in KillAtManyMoments, which would accept a changed
      // letter case or a file still in its sub-directory.
      ExpectEveryFileBack(originals, chosen);
    };
    KillAtManyMoments(seed, go, undo, {chosen});
  }
}

TEST(Killed, AnUndoKilledAnywhereIsFinishedByTheNextUndo) {
  TemporaryDrives drives;
  TemporaryFolder home;
  const std::string state = home.Path() + "/state/Quillmoor";
  const std::string chosen = drives.HostPath(U"C:\\pics");
  std::map<std::string, std::string> originals;
  const auto seed = [&] {
    std::filesystem::remove_all(state);
    originals = SeedNumberedFiles(chosen, 30, 10);
    // The GO is done in full here, outside the work, so that only calls of the Undo are counted
    // and killed.
    RecordedGo(HostSystemCalls(), drives, state, U"C:\\pics");
    return originals;
  };
  const auto undo = [&](SystemCalls& calls) { UndoAfterRestart(calls, drives, state); };
  const auto next_undo = [&] {
    // Meets files in both states, some already back and some still in their sub-directories, and
    // must bring the rest back without failing on the first.
    UndoAfterRestart(HostSystemCalls(), drives, state);
    ExpectEveryFileBack(originals, chosen);
  };
  KillAtManyMoments(seed, undo, next_undo, {chosen});
}

}  // namespace

}  // namespace quillmoor
