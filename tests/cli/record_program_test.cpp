// A run from the command line keeps the record a GO keeps: --undo takes it
// back and --history lists it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/program_fixture.h"

namespace quillmoor {

namespace {

using Lines = std::vector<std::string>;
using RecordProgramTest = ProgramTest;

// The time in UTC to the second, as the C library tells it.
std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  char text[32];
  ::gmtime_r(&now, &utc);
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

TEST_F(RecordProgramTest, ARunThenUndoRestoresTheTreeAndTheHistoryTellsBoth) {
  AddFiles({"beach01.jpg", "beach02.jpg", "dog1.gif"});
  const Lines before = Tree();
  const ProgramResult nothing = Run({"--undo"});
  EXPECT_EQ(2, nothing.status);
  EXPECT_EQ("quillmoor: cannot undo: there is no GO to undo\n", nothing.err);
  EXPECT_EQ("", Run({"--history"}).out);

  const std::string started = UtcNow();
  ASSERT_EQ(0, Run({"--organize", Inbox(), "--min", "2"}).status);
  const std::string ended = UtcNow();
  ASSERT_NE(before, Tree());
  const ProgramResult listed = Run({"--history"});
  EXPECT_EQ(0, listed.status);
  // The record keeps the run's time in UTC.
  const std::string time = listed.out.substr(0, listed.out.find("  "));
  EXPECT_TRUE(started <= time && time <= ended) << time;
  EXPECT_NE(std::string::npos,
            listed.out.find("  " + InboxOnDrive() + "  2 files moved  not undone\n"))
      << listed.out;
  EXPECT_EQ(1, std::count(listed.out.begin(), listed.out.end(), '\n'));

  const ProgramResult undone = Run({"--undo"});
  EXPECT_EQ(0, undone.status) << undone.err;
  EXPECT_EQ("beach01.jpg<-- " + InboxOnDrive() + "\\Beach\\Beach01.jpg\nbeach02.jpg<-- " +
                InboxOnDrive() + "\\Beach\\Beach02.jpg\n",
            undone.out);
  EXPECT_EQ("quillmoor: 2 put back into " + InboxOnDrive() + "\n", undone.err);
  EXPECT_EQ(before, Tree());
  EXPECT_NE(std::string::npos, Run({"--history"}).out.find("2 files moved  undone\n"));
  EXPECT_EQ(2, Run({"--undo"}).status);
  // A testing run keeps no record.
  ASSERT_EQ(0, Run({"--organize", Inbox(), "--min", "2", "--testing"}).status);
  EXPECT_EQ(2, Run({"--undo"}).status);
}

TEST_F(RecordProgramTest, AFileThatCannotGoBackGivesStatusOne) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  ASSERT_EQ(0, Run({"--organize", Inbox(), "--min", "2"}).status);
  AddFiles({"beach01.jpg"});  // its old name is taken meanwhile
  const ProgramResult undone = Run({"--undo"});
  EXPECT_EQ(1, undone.status);
  EXPECT_NE(std::string::npos, undone.out.find("(not put back: ")) << undone.out;
  EXPECT_EQ("quillmoor: 1 put back into " + InboxOnDrive() + ", 1 not put back\n", undone.err);
  EXPECT_EQ((Lines{"Beach/", "Beach/Beach01.jpg", "beach01.jpg", "beach02.jpg"}), Tree());
}

// A record far larger than any GO could leave, sparse so that it costs no
// disk: refused with a warning before it is read, and the real one is still
// listed and undone.
TEST_F(RecordProgramTest, ARecordLargerThanAnyGoIsSkippedUnread) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  const Lines before = Tree();
  ASSERT_EQ(0, Run({"--organize", Inbox(), "--min", "2"}).status);
  const std::string giant = Home() + "/.local/state/Quillmoor/go-99.txt";
  ASSERT_TRUE(WriteHostFile(giant, "quillmoor-go-record\t1\n"));
  ASSERT_EQ(0, ::truncate(giant.c_str(), off_t{2} << 30));
  const std::string warning =
      "quillmoor: warning: skipped the GO record go-99.txt: it is larger than any record\n";

  const ProgramResult listed = Run({"--history"});
  EXPECT_EQ(0, listed.status);
  EXPECT_NE(std::string::npos, listed.out.find("2 files moved  not undone\n")) << listed.out;
  EXPECT_EQ(warning, listed.err);
  const ProgramResult undone = Run({"--undo"});
  EXPECT_EQ(0, undone.status) << undone.err;
  EXPECT_NE(std::string::npos, undone.err.find(warning)) << undone.err;
  EXPECT_EQ(before, Tree());
}

TEST_F(RecordProgramTest, ARecordsFolderOpenToOthersLeavesTheRunUnrecordedAndUndoRefused) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  ASSERT_EQ(0, Run({"--organize", Inbox(), "--min", "2"}).status);
  const std::string state = Home() + "/.local/state/Quillmoor";
  ASSERT_EQ(0, ::chmod(state.c_str(), 0777));
  AddFiles({"dog01.jpg", "dog02.jpg"});

  const ProgramResult run = Run({"--organize", Inbox(), "--min", "2"});
  EXPECT_EQ(0, run.status);
  EXPECT_NE(std::string::npos,
            run.err.find("this run cannot be undone: the records folder is open to other users"))
      << run.err;
  const Lines tree = Tree();
  EXPECT_NE(tree.end(), std::find(tree.begin(), tree.end(), "Dog/Dog01.jpg"));
  const ProgramResult undo = Run({"--undo"});
  EXPECT_EQ(2, undo.status);
  EXPECT_EQ("quillmoor: cannot undo: the records folder is open to other users\n", undo.err);
}

// Before the GO the twins stood side by side, as did the directory R2D and
// the file R2d; each goes back under exactly its old name.
TEST_F(RecordProgramTest, NamesThatDifferOnlyInLetterCaseAllGoBack) {
  AddFiles({"ab 4.GIF", "ab 4.gif", "r1.jpg", "r2.jpg", "R2d"});
  std::filesystem::create_directory(Inbox() + "/R2D");
  const Lines before = Tree();
  const ProgramResult organized = Run({"--organize", Inbox(), "--min", "2"});
  ASSERT_EQ(1, organized.status) << "one twin finds its name taken";
  ASSERT_NE(before, Tree());

  const ProgramResult undone = Run({"--undo"});

  EXPECT_EQ(0, undone.status) << undone.out;
  EXPECT_EQ(before, Tree());
  EXPECT_NE(std::string::npos, Run({"--history"}).out.find("4 files moved  undone\n"));
}

// An Undo that leaves files behind keeps the GO for the next one, which
// tries exactly the files that stayed.
TEST_F(RecordProgramTest, AnUndoThatLeftFilesBehindIsFinishedByTheNext) {
  AddFiles({"beach01.jpg", "beach02.jpg", "dog1.gif", "dog2.gif"});
  const Lines before = Tree();
  ASSERT_EQ(0, Run({"--organize", Inbox(), "--min", "2"}).status);
  const std::string away = folder_.Path() + "/away";
  std::filesystem::rename(Inbox(), away);

  const ProgramResult nowhere = Run({"--undo"});
  EXPECT_EQ(1, nowhere.status);
  EXPECT_NE(std::string::npos,
            Run({"--history"}).out.find("4 files moved  partly undone, 4 stayed\n"));

  std::filesystem::rename(away, Inbox());
  AddFiles({"beach01.jpg"});  // its old name is taken meanwhile
  const ProgramResult partly = Run({"--undo"});
  EXPECT_EQ(1, partly.status);
  EXPECT_EQ("quillmoor: 3 put back into " + InboxOnDrive() + ", 1 not put back\n", partly.err);
  EXPECT_NE(std::string::npos,
            Run({"--history"}).out.find("4 files moved  partly undone, 1 stayed\n"));

  std::filesystem::remove(Inbox() + "/beach01.jpg");
  const ProgramResult rest = Run({"--undo"});
  EXPECT_EQ(0, rest.status) << rest.err;
  EXPECT_EQ("beach01.jpg<-- " + InboxOnDrive() + "\\Beach\\Beach01.jpg\n", rest.out);
  EXPECT_EQ(before, Tree());
  EXPECT_NE(std::string::npos, Run({"--history"}).out.find("4 files moved  undone\n"));
  EXPECT_EQ(2, Run({"--undo"}).status);
}

}  // namespace

}  // namespace quillmoor
