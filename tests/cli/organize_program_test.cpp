// The command line's organizing run, end to end through the built program.
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/program_fixture.h"

namespace quillmoor {

namespace {

using Lines = std::vector<std::string>;

const Lines kPictures = {"beach01.jpg", "beach02.jpg", "BEACH03.JPG", "dog1.gif",
                         "notes.txt",   "x-y1.jpg",    "x-y2.jpg"};

class OrganizeProgramTest : public ProgramTest {
 protected:
  // The lines of a run over kPictures with a minimum of 2 and names
  // capitalised, in the inbox given as `directory`.
  [[nodiscard]] std::string PictureLines(const std::string& directory) const {
    std::string lines;
    for (const char* line :
         {"Beach01.jpg--> @\\Beach", "Beach02.jpg--> @\\Beach", "Beach03.jpg--> @\\Beach",
          "X-y1.jpg--> @\\X-y", "X-y2.jpg--> @\\X-y"}) {
      std::string text = line;
      text.replace(text.find('@'), 1, directory);
      lines += text + "\n";
    }
    return lines;
  }

  // Runs the program through the shell with `redirections` ("> log 2>&1"),
  // in the test's folder and home, and gives its exit status.
  [[nodiscard]] int RunInShell(const std::string& arguments,
                               const std::string& redirections) const {
    const std::string command = "cd '" + folder_.Path() + "' && env -i HOME='" + Home() +
                                "' XDG_CONFIG_HOME='" + Home() + "/.config' XDG_STATE_HOME='" +
                                Home() + "/.local/state' '" + QUILLMOOR_PROGRAM + "' " + arguments +
                                " " + redirections;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  [[nodiscard]] std::string FileText(const std::string& path) const {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// The README's cron form sends both streams to one log: the summary comes
// after the last line of the move list.
TEST_F(OrganizeProgramTest, TheSummaryFollowsTheMoveListInOneLog) {
  AddFiles(kPictures);
  const std::string log = folder_.Path() + "/log";
  ASSERT_EQ(0, RunInShell("--organize '" + Inbox() + "' --min 2", "> '" + log + "' 2>&1"));
  const std::string text = FileText(log);
  EXPECT_EQ(0u, text.find(PictureLines(InboxOnDrive()))) << text;
  EXPECT_EQ(5, std::count(text.begin(), text.end(), '\n') - 1) << text;
}

// A move list lost to a full disk is told on standard error with a status
// of its own, and the run itself still went to its end.
TEST_F(OrganizeProgramTest, AMoveListLostToAFullDiskIsToldWithStatusThree) {
  AddFiles(kPictures);
  const std::string err = folder_.Path() + "/err";
  EXPECT_EQ(3, RunInShell("--organize '" + Inbox() + "' --min 2", "> /dev/full 2> '" + err + "'"));
  const std::string text = FileText(err);
  EXPECT_NE(std::string::npos, text.find("quillmoor: the move list was lost: ")) << text;
  EXPECT_EQ((Lines{"Beach/", "Beach/Beach01.jpg", "Beach/Beach02.jpg", "Beach/Beach03.jpg", "X-y/",
                   "X-y/X-y1.jpg", "X-y/X-y2.jpg", "dog1.gif", "notes.txt"}),
            Tree());
}

TEST_F(OrganizeProgramTest, TestingListsTheMovesAndTouchesNothing) {
  AddFiles(kPictures);
  const std::vector<std::string> before = Tree();
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2", "--testing"});
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(PictureLines(InboxOnDrive()), result.out);
  EXPECT_EQ("quillmoor: testing: 5 would move into 2 folders\n", result.err);
  EXPECT_EQ(before, Tree());
}

// The roots Beach and beach are tallied apart and both qualify at a minimum
// of 0, so testing lists each beach file twice; the summary counts files.
// A real run moves each once, with one line.
TEST_F(OrganizeProgramTest, TheSummaryCountsFilesListedUnderSeveralRootsOnce) {
  AddFiles({"Beach01.jpg", "beach02.jpg", "beach03.jpg"});
  const ProgramResult testing = Run({"--organize", Inbox(), "--min", "0", "--testing"});
  EXPECT_EQ(0, testing.status);
  EXPECT_EQ(6, std::count(testing.out.begin(), testing.out.end(), '\n')) << testing.out;
  EXPECT_EQ("quillmoor: testing: 3 files would move into 1 folder (6 lines)\n", testing.err);

  const ProgramResult real = Run({"--organize", Inbox(), "--min", "0"});
  EXPECT_EQ(0, real.status);
  EXPECT_EQ("quillmoor: 3 moved into 1 folder\n", real.err);
}

TEST_F(OrganizeProgramTest, ARealRunMovesEveryMemberAndPrintsTheMoveList) {
  AddFiles(kPictures);
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(PictureLines(InboxOnDrive()), result.out);
  EXPECT_EQ("quillmoor: 5 moved into 2 folders\n", result.err);
  EXPECT_EQ((Lines{"Beach/", "Beach/Beach01.jpg", "Beach/Beach02.jpg", "Beach/Beach03.jpg", "X-y/",
                   "X-y/X-y1.jpg", "X-y/X-y2.jpg", "dog1.gif", "notes.txt"}),
            Tree());
  EXPECT_EQ("BEACH03.JPG", ReadHostFile(Inbox() + "/Beach/Beach03.jpg"));
}

TEST_F(OrganizeProgramTest, TakesTheDirectoryInHostAndDriveForms) {
  AddFiles(kPictures);
  std::filesystem::create_directory_symlink(Inbox(), folder_.Path() + "/link");
  std::string upper_case_drive_path = InboxOnDrive();
  for (char& c : upper_case_drive_path) c = static_cast<char>(std::toupper(c));
  const std::vector<std::string> kForms = {Inbox(),        "inbox",
                                           "./inbox/",     folder_.Path() + "/link",
                                           InboxOnDrive(), upper_case_drive_path,
                                           "c:inbox"};
  for (const std::string& form : kForms) {
    SCOPED_TRACE(form);
    // "c:inbox" is relative to C:'s current directory, the working directory;
    // every form shows the directory as it is named on disk.
    const ProgramResult result = Run({"--organize", form, "--min", "2", "--testing"});
    EXPECT_EQ(0, result.status) << result.err;
    EXPECT_EQ(PictureLines(InboxOnDrive()), result.out);
  }
}

TEST_F(OrganizeProgramTest, KeepCaseAndANonNumericMinimumAsTheWindowReadsThem) {
  AddFiles({"beach01.jpg", "dog1.gif"});
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "many", "--keep-case"});
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(
      "beach01.jpg--> " + InboxOnDrive() + "\\beach\ndog1.gif--> " + InboxOnDrive() + "\\dog\n",
      result.out);
  EXPECT_EQ(
      "quillmoor: warning: the minimum 'many' is no number and reads as 0, so every root gets a "
      "folder\nquillmoor: 2 moved into 2 folders\n",
      result.err);
  EXPECT_EQ((Lines{"beach/", "beach/beach01.jpg", "dog/", "dog/dog1.gif"}), Tree());
}

TEST_F(OrganizeProgramTest, AFileNotMovedIsMarkedAndGivesStatusOne) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  AddFiles({"Beach02.jpg"}, "Beach/");
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  EXPECT_EQ(1, result.status);
  EXPECT_EQ("Beach01.jpg--> " + InboxOnDrive() + "\\Beach\nBeach02.jpg--> " + InboxOnDrive() +
                "\\Beach (not moved: a file of that name is already there)\n",
            result.out);
  EXPECT_EQ("quillmoor: 1 moved into 1 folder, 1 not moved\n", result.err);
  EXPECT_EQ((Lines{"Beach/", "Beach/Beach01.jpg", "Beach/Beach02.jpg", "beach02.jpg"}), Tree());
}

TEST_F(OrganizeProgramTest, NothingToDoIsSuccess) {
  AddFiles({"notes.txt", "dog1.gif"});
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  EXPECT_EQ(0, result.status);
  EXPECT_EQ("", result.out);
  EXPECT_EQ("quillmoor: 0 moved into 0 folders\n", result.err);
}

TEST_F(OrganizeProgramTest, ADirectoryThatCannotBeOrganizedIsRefusedWithStatusTwo) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  const struct {
    std::string directory;
    std::string why;
  } kCases[] = {
      {Inbox() + "/missing", "no such directory"},
      {Inbox() + "/beach01.jpg", "not a directory"},
      {Inbox() + "/beach01.jpg/below", "Not a directory"},
      {InboxOnDrive() + "\\missing", "no such directory"},
      {InboxOnDrive() + "\\beach01.jpg", "not a directory"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.directory);
    const ProgramResult result = Run({"--organize", c.directory, "--min", "2"});
    EXPECT_EQ(2, result.status);
    EXPECT_EQ("", result.out);
    EXPECT_EQ("quillmoor: " + c.directory + ": ", result.err.substr(0, c.directory.size() + 13));
    EXPECT_NE(std::string::npos, result.err.find(c.why)) << result.err;
  }
  EXPECT_EQ((Lines{"beach01.jpg", "beach02.jpg"}), Tree());
}

TEST_F(OrganizeProgramTest, AnUnreadableDirectoryIsRefusedWithStatusTwo) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  AddFiles({"beach01.jpg", "beach02.jpg"});
  ASSERT_EQ(0, ::chmod(Inbox().c_str(), 0300));
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  ::chmod(Inbox().c_str(), 0700);
  EXPECT_EQ(2, result.status);
  EXPECT_EQ("quillmoor: " + Inbox() + ": cannot be read\n", result.err);
}

TEST_F(OrganizeProgramTest, EveryLineOnStandardErrorBeginsWithTheProgramsName) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  AddFiles({"beach01.jpg", "beach02.jpg"});
  ASSERT_EQ(0, ::chmod(Inbox().c_str(), 0500));
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  ::chmod(Inbox().c_str(), 0700);
  EXPECT_EQ(1, result.status);
  std::istringstream lines(result.err);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_EQ(0u, line.rfind("quillmoor: ", 0)) << line;
  }
  EXPECT_GT(count, 1) << "the layer's failure and the summary";
}

TEST_F(OrganizeProgramTest, BadInputGetsOneLineAndStatusTwo) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  const std::vector<std::vector<std::string>> kCases = {
      {"--organize", Inbox(), "--min", "2", "--bogus"},
      {"--organize", Inbox()},
      {"--organize", "", "--min", "2"},
      {Inbox(), "--organize", Inbox(), "--min", "2"},
      {"--min", "2"},
  };
  for (const auto& arguments : kCases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(2, result.status);
    EXPECT_EQ("", result.out);
    EXPECT_EQ(1, std::count(result.err.begin(), result.err.end(), '\n')) << result.err;
  }
  EXPECT_EQ((Lines{"beach01.jpg", "beach02.jpg"}), Tree());
}

TEST_F(OrganizeProgramTest, HelpAndVersionGoToStandardOutput) {
  const ProgramResult help = Run({"--help"});
  EXPECT_EQ(0, help.status);
  EXPECT_EQ(0u, help.out.find("Usage: quillmoor [FOLDER]\n"));
  EXPECT_NE(std::string::npos, help.out.find("--organize DIR --min N"));
  EXPECT_EQ("", help.err);
  const ProgramResult version = Run({"--version"});
  EXPECT_EQ(0, version.status);
  EXPECT_EQ(0u, version.out.find("quillmoor " QUILLMOOR_VERSION "\nCopyright (c) 2026 "));
  EXPECT_NE(std::string::npos, version.out.find("MIT License")) << version.out;
  EXPECT_EQ("", version.err);
}

}  // namespace

}  // namespace quillmoor
