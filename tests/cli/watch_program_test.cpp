// The built program watching a folder: it organizes what arrives once the
// folder is quiet, never takes a file still being written, follows its
// folder away and back, and keeps runs of one folder apart.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/program_fixture.h"

namespace quillmoor {

namespace {

using std::chrono::milliseconds;

class WatchProgramTest : public ProgramTest {
 protected:
  WatchProgramTest() { std::filesystem::create_directories(Runtime()); }

  [[nodiscard]] std::string Runtime() const { return Home() + "/run"; }

  [[nodiscard]] Environment WatchEnvironment() const {
    return Isolated({{"XDG_RUNTIME_DIR", Runtime()}});
  }

  // The watch over the inbox, quiet for a second before each run.
  [[nodiscard]] std::unique_ptr<RunningProgram> StartWatch(const std::string& minimum = "2") const {
    return std::make_unique<RunningProgram>(
        std::vector<std::string>{"--watch", Inbox(), "--min", minimum, "--settle", "1"},
        WatchEnvironment(), folder_.Path());
  }

  [[nodiscard]] ProgramResult RunHere(const std::vector<std::string>& arguments) const {
    return RunProgram(arguments, WatchEnvironment(), folder_.Path());
  }

  [[nodiscard]] bool Exists(const std::string& below) const {
    return std::filesystem::exists(Inbox() + "/" + below);
  }

  // Whether `holds` comes true within `limit`.
  static bool Within(milliseconds limit, const std::function<bool()>& holds) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (holds()) return true;
      std::this_thread::sleep_for(milliseconds(20));
    }
    return holds();
  }

  // Stops the watch as a user's service manager does, and gives what it said.
  static ProgramResult Stop(RunningProgram& watch) {
    watch.Signal(SIGTERM);
    return watch.Finish();
  }

  // A file is in its place before the watch's run that moved it has ended, so
  // a stop sent once it is there may still find that run at work and cut it.
  static bool EndedOrCutAfterTheLastMove(const ProgramResult& stopped) {
    return stopped.status == 0 || stopped.status == 130;
  }
};

constexpr milliseconds kSettled{8000};  // the settle time and then some, on a loaded machine

TEST_F(WatchProgramTest, OrganizesAtOnceThenWhatArrivesAndWhatIsRenamedIn) {
  AddFiles({"beach01.jpg", "beach02.jpg", "dog1.jpg"});
  const auto watch = StartWatch();
  ASSERT_TRUE(Within(kSettled, [&] { return Exists("Beach/Beach02.jpg"); }));

  // A seventh picture follows the folder though its root alone is below the
  // minimum; a picture renamed in from elsewhere is taken too.
  AddFiles({"beach03.jpg"});
  ASSERT_TRUE(WriteHostFile(folder_.Path() + "/cat1.jpg", "cat"));
  ASSERT_TRUE(WriteHostFile(folder_.Path() + "/cat2.jpg", "cat"));
  std::filesystem::rename(folder_.Path() + "/cat1.jpg", Inbox() + "/cat1.jpg");
  std::filesystem::rename(folder_.Path() + "/cat2.jpg", Inbox() + "/cat2.jpg");
  EXPECT_TRUE(
      Within(kSettled, [&] { return Exists("Beach/Beach03.jpg") && Exists("Cat/Cat2.jpg"); }));

  const ProgramResult result = Stop(*watch);
  EXPECT_TRUE(EndedOrCutAfterTheLastMove(result)) << result.status << result.err;
  EXPECT_EQ((std::vector<std::string>{"Beach/", "Beach/Beach01.jpg", "Beach/Beach02.jpg",
                                      "Beach/Beach03.jpg", "Cat/", "Cat/Cat1.jpg", "Cat/Cat2.jpg",
                                      "dog1.jpg"}),
            Tree());
  EXPECT_NE(std::string::npos, result.out.find("Beach03.jpg--> "));
  EXPECT_NE(std::string::npos, result.err.find(" moved into ")) << result.err;
}

TEST_F(WatchProgramTest, AFileStillBeingWrittenWaitsUntilItsWriterIsDone) {
  AddFiles({"beach01.jpg"});
  const auto watch = StartWatch();
  std::this_thread::sleep_for(milliseconds(1500));

  // The writer keeps the file open and writes in bursts with pauses longer
  // than the settle time.
  const std::string path = Inbox() + "/beach02.jpg";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  std::string written;
  for (int burst = 0; burst < 3; ++burst) {
    const std::string chunk(1000, static_cast<char>('a' + burst));
    ASSERT_EQ(static_cast<ssize_t>(chunk.size()), ::write(fd, chunk.data(), chunk.size()));
    written += chunk;
    std::this_thread::sleep_for(milliseconds(2500));
    EXPECT_TRUE(Exists("beach02.jpg")) << "moved while being written, after burst " << burst;
  }
  ::close(fd);

  EXPECT_TRUE(Within(kSettled, [&] { return Exists("Beach/Beach02.jpg"); }));
  EXPECT_EQ(written, ReadHostFile(Inbox() + "/Beach/Beach02.jpg").value_or("missing"));
  const ProgramResult result = Stop(*watch);
  EXPECT_TRUE(EndedOrCutAfterTheLastMove(result)) << result.status << result.err;
  EXPECT_NE(std::string::npos, result.out.find("(not moved: the file is still being written)"))
      << result.out;
}

TEST_F(WatchProgramTest, ABurstThatOverflowsTheQueueIsOrganizedWhole) {
  const auto watch = StartWatch();
  std::this_thread::sleep_for(milliseconds(1500));
  // Stopped, the watch reads no events: ten thousand files overflow its queue.
  watch->Signal(SIGSTOP);
  std::vector<std::string> names;
  for (int n = 0; n < 10000; ++n) {
    names.push_back("root" + std::to_string(n % 100) + "x" + std::to_string(n / 100) + ".jpg");
  }
  AddFiles(names);
  watch->Signal(SIGCONT);

  // Every file gone into a folder, none left at the top.
  EXPECT_TRUE(Within(std::chrono::seconds(60), [&] {
    for (const auto& entry : std::filesystem::directory_iterator(Inbox())) {
      if (!entry.is_directory()) return false;
    }
    return true;
  }));
  const ProgramResult result = Stop(*watch);
  EXPECT_EQ(0, result.status) << result.err;
  int files = 0;
  for (const std::string& entry : Tree()) files += entry.back() == '/' ? 0 : 1;
  EXPECT_EQ(10000, files);
}

TEST_F(WatchProgramTest, AFolderThatGoesAwayIsWaitedForAndOrganizedWhenBack) {
  const auto watch = StartWatch();
  std::this_thread::sleep_for(milliseconds(1500));
  const std::string away = folder_.Path() + "/away";
  std::filesystem::rename(Inbox(), away);
  std::this_thread::sleep_for(milliseconds(1000));
  std::filesystem::create_directories(away + "/more");
  ASSERT_TRUE(WriteHostFile(away + "/sea1.jpg", "s1"));
  ASSERT_TRUE(WriteHostFile(away + "/sea2.jpg", "s2"));
  std::filesystem::rename(away, Inbox());

  EXPECT_TRUE(Within(kSettled, [&] { return Exists("Sea/Sea2.jpg"); }));
  const ProgramResult result = Stop(*watch);
  EXPECT_EQ(0, result.status) << result.err;
  EXPECT_NE(std::string::npos, result.err.find("gone; waiting for it to come back")) << result.err;
  EXPECT_NE(std::string::npos, result.err.find(": back")) << result.err;
}

TEST_F(WatchProgramTest, ASecondWatchOfTheSameFolderRefusesToStart) {
  const auto watch = StartWatch();
  std::this_thread::sleep_for(milliseconds(1000));
  const ProgramResult second =
      RunHere({"--watch", Inbox() + "/../inbox", "--min", "2", "--settle", "1"});
  EXPECT_EQ(2, second.status);
  EXPECT_NE(std::string::npos, second.err.find("another quillmoor --watch is watching it already"))
      << second.err;
  const ProgramResult stopped = Stop(*watch);
  EXPECT_TRUE(EndedOrCutAfterTheLastMove(stopped)) << stopped.status << stopped.err;
}

TEST_F(WatchProgramTest, AStopDuringARunEndsItBetweenTwoMovesAndUndoTakesItBack) {
  std::vector<std::string> names;
  for (int n = 0; n < 3000; ++n) {
    names.push_back("pic" + std::to_string(n % 300) + "x" + std::to_string(n / 300) + ".jpg");
  }
  AddFiles(names);
  // Older than the settle time, no file waits as one still arriving.
  std::this_thread::sleep_for(milliseconds(1500));
  const auto watch = StartWatch();
  ASSERT_TRUE(InboxGets(std::filesystem::file_type::directory, kSettled));
  const ProgramResult stopped = Stop(*watch);
  const ProgramResult undo = RunHere({"--undo"});

  EXPECT_EQ(0, undo.status) << undo.err << stopped.err;
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, Tree()) << stopped.err;
  // Stopped between two moves, the run says so; one that had ended says nothing.
  EXPECT_TRUE(stopped.status == 0 || stopped.status == 130) << stopped.status << stopped.err;
}

TEST_F(WatchProgramTest, ARunWaitsForAnotherRunOfItsFolderOrGivesUp) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  // Another run holds the folder, as a GO in the window does.
  const int held = ::open(Inbox().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(0, ::flock(held, LOCK_EX));

  const ProgramResult refused = RunHere({"--organize", Inbox(), "--min", "2"});
  EXPECT_EQ(2, refused.status);
  EXPECT_NE(std::string::npos, refused.err.find("another run is at work in it")) << refused.err;
  EXPECT_TRUE(Exists("beach01.jpg"));

  RunningProgram waiting({"--organize", Inbox(), "--min", "2", "--wait", "30"}, WatchEnvironment(),
                         folder_.Path());
  EXPECT_TRUE(waiting.StillRunningAfter(700));
  EXPECT_TRUE(Exists("beach01.jpg"));
  ::close(held);
  const ProgramResult waited = waiting.Finish();
  EXPECT_EQ(0, waited.status) << waited.err;
  EXPECT_TRUE(Exists("Beach/Beach01.jpg"));
}

TEST_F(WatchProgramTest, AGoFromAnotherProcessWhileAWatchRunsLosesNothing) {
  const auto watch = StartWatch("5");
  std::this_thread::sleep_for(milliseconds(1000));
  AddFiles({"sun1.jpg", "sun2.jpg", "sun3.jpg"});
  const ProgramResult go = RunHere({"--organize", Inbox(), "--min", "2", "--wait", "30"});
  EXPECT_EQ(0, go.status) << go.err;
  AddFiles({"sun4.jpg"});
  // The watch's next run takes the fourth into the folder the GO made.
  EXPECT_TRUE(Within(kSettled, [&] { return Exists("Sun/Sun4.jpg"); }));
  const ProgramResult stopped = Stop(*watch);
  EXPECT_TRUE(EndedOrCutAfterTheLastMove(stopped)) << stopped.status << stopped.err;
  EXPECT_EQ((std::vector<std::string>{"Sun/", "Sun/Sun1.jpg", "Sun/Sun2.jpg", "Sun/Sun3.jpg",
                                      "Sun/Sun4.jpg"}),
            Tree());
}

}  // namespace

}  // namespace quillmoor
