// SIGINT, SIGTERM and SIGHUP during a run or an Undo of the built program: it
// stops between two files, prints what moved, and every file is there
// exactly once.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/program_fixture.h"

namespace quillmoor {

namespace {

constexpr int kFiles = 3000;
constexpr int kRoots = 300;
// How long a run or an Undo may take to make its first change, on a loaded
// machine.
constexpr std::chrono::milliseconds kBeginning{20'000};

// A root of letters only, so that no root is a member of another.
std::string RootName(int n) {
  std::string root = "pic";
  for (int i = 0; i < 3; ++i, n /= 26) root += static_cast<char>('a' + n % 26);
  return root;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class InterruptedProgramTest : public ProgramTest {
 protected:
  // The inbox emptied, then given kFiles numbered names over kRoots roots.
  void MakeFreshTree() const {
    std::filesystem::remove_all(Inbox());
    std::filesystem::create_directories(Inbox());
    std::vector<std::string> names;
    for (int n = 0; n < kFiles; ++n) {
      names.push_back(RootName(n % kRoots) + std::to_string(n / kRoots + 1) + ".jpg");
    }
    AddFiles(names);
  }

  // Checks that every file of the tree is there exactly once, and that the
  // lines printed name exactly the files that moved.
  void ExpectEveryFileOnceAndEveryLineMoved(const std::string& out) const {
    std::map<std::string, int> seen;
    std::vector<std::string> moved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Inbox())) {
      if (entry.is_directory()) continue;
      ++seen[Lower(entry.path().filename().string())];
      const std::string folder = entry.path().parent_path().filename().string();
      if (entry.path().parent_path() != Inbox())
        moved.push_back(folder + "/" + entry.path().filename().string());
    }
    ASSERT_EQ(static_cast<size_t>(kFiles), seen.size());
    for (const auto& [name, count] : seen) EXPECT_EQ(1, count) << name;

    std::vector<std::string> listed;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      const size_t arrow = line.find("--> ");
      ASSERT_NE(std::string::npos, arrow) << line;
      ASSERT_EQ(std::string::npos, line.find("(not moved")) << line;
      listed.push_back(line.substr(line.rfind('\\') + 1) + "/" + line.substr(0, arrow));
    }
    std::sort(moved.begin(), moved.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(moved, listed);
  }
};

TEST_F(InterruptedProgramTest, ASignalAtAnyMomentStopsBetweenTwoMoves) {
  const struct {
    int signal;
    int delay_microseconds;  // after the first sub-directory appeared; -1: at once
  } kMoments[] = {
      {SIGINT, -1},      {SIGINT, 0},      {SIGINT, 300},    {SIGINT, 1'000},
      {SIGINT, 3'000},   {SIGINT, 10'000}, {SIGINT, 30'000}, {SIGTERM, 2'000},
      {SIGTERM, 20'000}, {SIGHUP, 2'000},  {SIGHUP, 20'000},
  };
  int stopped_among_the_moves = 0;
  for (const auto& moment : kMoments) {
    SCOPED_TRACE(std::to_string(moment.signal) + " after " +
                 std::to_string(moment.delay_microseconds) + " us");
    MakeFreshTree();
    RunningProgram run({"--organize", Inbox(), "--min", "2"}, Isolated(), folder_.Path());
    ASSERT_TRUE(run.Started());
    if (moment.delay_microseconds >= 0) {
      // The run's first sub-directory: the signal falls among the moves.
      ASSERT_TRUE(InboxGets(std::filesystem::file_type::directory, kBeginning));
      ::usleep(static_cast<useconds_t>(moment.delay_microseconds));
    }
    run.Signal(moment.signal);
    const ProgramResult result = run.Finish();
    // A run that ended before the signal came is a complete run.
    if (result.status == 0) {
      EXPECT_EQ(static_cast<size_t>(kFiles),
                static_cast<size_t>(std::count(result.out.begin(), result.out.end(), '\n')));
    } else {
      EXPECT_EQ(130, result.status) << result.err;
    }
    if (result.status == 130 && !result.out.empty()) ++stopped_among_the_moves;
    ExpectEveryFileOnceAndEveryLineMoved(result.out);
    // What moved was recorded: the history counts the lines printed, and
    // Undo puts the tree back as it was.
    if (result.out.empty()) continue;
    const auto printed = std::count(result.out.begin(), result.out.end(), '\n');
    const std::string files = std::to_string(printed) + (printed == 1 ? " file" : " files");
    EXPECT_NE(std::string::npos, Run({"--history"}).out.find("  " + files + " moved  "));
    const ProgramResult undone = Run({"--undo"});
    EXPECT_EQ(0, undone.status) << undone.err;
    EXPECT_EQ(static_cast<size_t>(kFiles), Tree().size());
  }
  // The moments are chosen so that some signals fall among the moves.
  EXPECT_GT(stopped_among_the_moves, 0);
}

// Undo stops between two files too: the lines printed name exactly the files
// back in the inbox, and the next Undo puts back the rest.
TEST_F(InterruptedProgramTest, AnUndoStoppedBySignalIsFinishedByTheNext) {
  const struct {
    int signal;
    int delay_microseconds;  // after the first file came back
  } kMoments[] = {{SIGINT, 0}, {SIGINT, 3'000}, {SIGTERM, 1'000}, {SIGHUP, 10'000}};
  int stopped_among_the_files = 0;
  for (const auto& moment : kMoments) {
    SCOPED_TRACE(std::to_string(moment.signal) + " after " +
                 std::to_string(moment.delay_microseconds) + " us");
    MakeFreshTree();
    ASSERT_EQ(0, Run({"--organize", Inbox(), "--min", "2"}).status);
    RunningProgram run({"--undo"}, Isolated(), folder_.Path());
    ASSERT_TRUE(run.Started());
    // The first file put back: the signal falls among the moves back.
    ASSERT_TRUE(InboxGets(std::filesystem::file_type::regular, kBeginning));
    ::usleep(static_cast<useconds_t>(moment.delay_microseconds));
    run.Signal(moment.signal);
    const ProgramResult result = run.Finish();

    std::vector<std::string> back;
    for (const auto& entry : std::filesystem::directory_iterator(Inbox())) {
      if (entry.is_regular_file()) back.push_back(entry.path().filename().string());
    }
    std::vector<std::string> listed;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
      const size_t arrow = line.find("<-- ");
      ASSERT_NE(std::string::npos, arrow) << line;
      listed.push_back(line.substr(0, arrow));
    }
    std::sort(back.begin(), back.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(back, listed);
    if (result.status == 0) {
      EXPECT_EQ(static_cast<size_t>(kFiles), listed.size());
      continue;
    }
    ASSERT_EQ(130, result.status) << result.err;
    EXPECT_NE(std::string::npos, result.err.find("quillmoor: interrupted")) << result.err;
    ++stopped_among_the_files;
    const ProgramResult rest = Run({"--undo"});
    EXPECT_EQ(0, rest.status) << rest.err;
    EXPECT_EQ(static_cast<size_t>(kFiles - listed.size()),
              static_cast<size_t>(std::count(rest.out.begin(), rest.out.end(), '\n')));
    EXPECT_EQ(static_cast<size_t>(kFiles), Tree().size());
  }
  EXPECT_GT(stopped_among_the_files, 0);
}

}  // namespace

}  // namespace quillmoor
