// The command line's organizing run, end to end through the built program.
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/program_fixture.h"

namespace quillmoor {

namespace {

using Lines = std::vector<std::string>;

// With a minimum of 2 and names capitalised, three files go to Beach and two to X-y: 5 moves into
// 2 folders. dog1.gif and notes.txt stay where they are. Changing this list means changing
// PictureLines and the trees and counts below.
const Lines kPictures = {"beach01.jpg", "beach02.jpg", "BEACH03.JPG", "dog1.gif",
                         "notes.txt",   "x-y1.jpg",    "x-y2.jpg"};

// Adds to the fixture what its Run cannot do. Run catches both streams through pipes, while
// RunInShell lets a test send them to one log, a full device or a terminal, and FileText reads
// back what landed in a file.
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
      // Each line is a fresh copy with a single '@', so the search always hits the placeholder,
      // even when `directory` itself holds one.
      text.replace(text.find('@'), 1, directory);
      lines += text + "\n";
    }
    return lines;
  }

  // Runs the program through the shell with `redirections` ("> log 2>&1"),
  // in the test's folder and home, and gives its exit status.
  [[nodiscard]] int RunInShell(const std::string& arguments,
                               const std::string& redirections) const {
    // `env -i` empties the environment, so the run sees only the three variables set here. Paths
    // stand in single quotes and must hold none themselves; `arguments` is split by the shell. The
    // redirections are applied after the `cd`, so a relative file name in them lands in the test's
    // folder.
    const std::string command = "cd '" + folder_.Path() + "' && env -i HOME='" + Home() +
                                "' XDG_CONFIG_HOME='" + Home() + "/.config' XDG_STATE_HOME='" +
                                Home() + "/.local/state' '" + QUILLMOOR_PROGRAM + "' " + arguments +
                                " " + redirections;
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit status; -1 stands for a shell that could not be
    // run or was ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A file that cannot be opened reads as "", the same as an empty one.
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
  // The order matters: `2>&1` copies wherever standard output points at that moment, so it has to
  // come after the log is opened. Both streams then share one file offset and neither overwrites
  // the other.
  ASSERT_EQ(0, RunInShell("--organize '" + Inbox() + "' --min 2", "> '" + log + "' 2>&1"));
  const std::string text = FileText(log);
  EXPECT_EQ(0u, text.find(PictureLines(InboxOnDrive()))) << text;
  // Five moves and one summary make six line feeds, less one is five.
  EXPECT_EQ(5, std::count(text.begin(), text.end(), '\n') - 1) << text;
}

// A move list lost to a full disk is told on standard error with a status
// of its own, and the run itself still went to its end.
TEST_F(OrganizeProgramTest, AMoveListLostToAFullDiskIsToldWithStatusThree) {
  AddFiles(kPictures);
  const std::string err = folder_.Path() + "/err";
  // Writes to /dev/full fail with ENOSPC, which gives a full disk without filling one.
  EXPECT_EQ(3, RunInShell("--organize '" + Inbox() + "' --min 2", "> /dev/full 2> '" + err + "'"));
  const std::string text = FileText(err);
  EXPECT_NE(std::string::npos, text.find("quillmoor: the move list was lost: ")) << text;
  // Sorting is by byte, so capitals come first: "X-y/" stands before "dog1.gif".
  EXPECT_EQ((Lines{"Beach/", "Beach/Beach01.jpg", "Beach/Beach02.jpg", "Beach/Beach03.jpg", "X-y/",
                   "X-y/X-y1.jpg", "X-y/X-y2.jpg", "dog1.gif", "notes.txt"}),
            Tree());
}

TEST_F(OrganizeProgramTest, TestingListsTheMovesAndTouchesNothing) {
  AddFiles(kPictures);
  // Taken before the run, so the last check also catches a folder that was made and left empty.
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
  // Three files, each listed under two roots, make 6 lines. Capitalised, both roots name the same
  // folder, hence "1 folder" in the summary. The line count is added here, where it differs from
  // the file count; the plain testing run above, with 5 of each, shows none.
  EXPECT_EQ(6, std::count(testing.out.begin(), testing.out.end(), '\n')) << testing.out;
  EXPECT_EQ("quillmoor: testing: 3 files would move into 1 folder (6 lines)\n", testing.err);

  // The testing run left the inbox as it was, so the real one starts from the same three files.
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
  // AddFiles writes each file's own name into it, so the content tells which file ended up under
  // the new name.
  EXPECT_EQ("BEACH03.JPG", ReadHostFile(Inbox() + "/Beach/Beach03.jpg"));
}

TEST_F(OrganizeProgramTest, TakesTheDirectoryInHostAndDriveForms) {
  AddFiles(kPictures);
  std::filesystem::create_directory_symlink(Inbox(), folder_.Path() + "/link");
  // The whole path is put in capitals, not just the drive letter, so every folder on the way has
  // to be found without regard to case.
  std::string upper_case_drive_path = InboxOnDrive();
  for (char& c : upper_case_drive_path) c = static_cast<char>(std::toupper(c));
  // The relative forms work because Run starts the program in the test's folder, the parent of the
  // inbox.
  const std::vector<std::string> kForms = {Inbox(),        "inbox",
                                           "./inbox/",     folder_.Path() + "/link",
                                           InboxOnDrive(), upper_case_drive_path,
                                           "c:inbox"};
  // Testing moves nothing, so all the forms can be tried on the same files.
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
  // At a minimum of 0 the single dog1.gif gets a folder too, and with the case kept neither file
  // nor folder gains a capital.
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
  // beach02.jpg is to be renamed Beach02.jpg on its way, so this file already holds the name it
  // needs.
  AddFiles({"Beach02.jpg"}, "Beach/");
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  // One failed move does not stop the run: beach01.jpg still goes, and status 1 tells that
  // something stayed behind. A run refused from the start gives 2 instead.
  EXPECT_EQ(1, result.status);
  EXPECT_EQ("Beach01.jpg--> " + InboxOnDrive() + "\\Beach\nBeach02.jpg--> " + InboxOnDrive() +
                "\\Beach (not moved: a file of that name is already there)\n",
            result.out);
  EXPECT_EQ("quillmoor: 1 moved into 1 folder, 1 not moved\n", result.err);
  // The file that was not moved also keeps its old name, with no capital.
  EXPECT_EQ((Lines{"Beach/", "Beach/Beach01.jpg", "Beach/Beach02.jpg", "beach02.jpg"}), Tree());
}

TEST_F(OrganizeProgramTest, NothingToDoIsSuccess) {
  // dog is the root of one file only, one short of the minimum of 2.
  AddFiles({"notes.txt", "dog1.gif"});
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  EXPECT_EQ(0, result.status);
  EXPECT_EQ("", result.out);
  EXPECT_EQ("quillmoor: 0 moved into 0 folders\n", result.err);
}

TEST_F(OrganizeProgramTest, ADirectoryThatCannotBeOrganizedIsRefusedWithStatusTwo) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  // Host and drive forms are both tried. The path below a file expects a capital N, the wording
  // strerror has for ENOTDIR; the others are spelled in lower case.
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
    // 13 is the 11 characters of "quillmoor: " and the 2 of ": " around the directory. substr cuts
    // at the end of a shorter text, so a short message fails the check and does not throw.
    EXPECT_EQ("quillmoor: " + c.directory + ": ", result.err.substr(0, c.directory.size() + 13));
    EXPECT_NE(std::string::npos, result.err.find(c.why)) << result.err;
  }
  // Checked once after all the cases, as no refused run may have moved a file.
  EXPECT_EQ((Lines{"beach01.jpg", "beach02.jpg"}), Tree());
}

TEST_F(OrganizeProgramTest, AnUnreadableDirectoryIsRefusedWithStatusTwo) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  AddFiles({"beach01.jpg", "beach02.jpg"});
  // 0300 leaves write and search but no read, so the directory can be entered but not listed.
  ASSERT_EQ(0, ::chmod(Inbox().c_str(), 0300));
  // The mode is put back before the checks, so that a failed one does not leave the inbox
  // unreadable.
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  ::chmod(Inbox().c_str(), 0700);
  EXPECT_EQ(2, result.status);
  EXPECT_EQ("quillmoor: " + Inbox() + ": cannot be read\n", result.err);
}

TEST_F(OrganizeProgramTest, EveryLineOnStandardErrorBeginsWithTheProgramsName) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  AddFiles({"beach01.jpg", "beach02.jpg"});
  // 0500 allows listing but not making an entry: the run gets as far as planning its moves and
  // fails at the sub-directory, hence status 1 and not 2.
  ASSERT_EQ(0, ::chmod(Inbox().c_str(), 0500));
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  ::chmod(Inbox().c_str(), 0700);
  EXPECT_EQ(1, result.status);
  std::istringstream lines(result.err);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    // rfind with position 0 looks at the start of the line only, so this is a test for a prefix.
    EXPECT_EQ(0u, line.rfind("quillmoor: ", 0)) << line;
  }
  EXPECT_GT(count, 1) << "the layer's failure and the summary";
}

TEST_F(OrganizeProgramTest, BadInputGetsOneLineAndStatusTwo) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  // In turn: an unknown option, no minimum, an empty directory name, a folder for the window
  // beside --organize, and a minimum without --organize.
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
  // The first case is a complete run but for "--bogus", so this shows that the arguments are
  // judged before anything is moved.
  EXPECT_EQ((Lines{"beach01.jpg", "beach02.jpg"}), Tree());
}

// Whether `text` holds a control byte other than the line feed that ends each
// of its lines.
bool HoldsControls(const std::string& text) {
  // In "quillmoor: in\nbox\n" the first line feed is followed by "box", so it counts as a control;
  // the last one ends the text and passes. A line feed before another "quillmoor: " passes as
  // well.
  for (size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, a byte such as 0xC3 would be negative and fall below 0x20 without this
    // cast.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n' && (i + 1 == text.size() || text.compare(i + 1, 11, "quillmoor: ") == 0)) {
      continue;
    }
    // Bytes from 0x80 up pass, so UTF-8 text is not reported, and neither is a C1 control written
    // in it.
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

TEST_F(OrganizeProgramTest, AFolderNamedWithControlCharactersIsShownEscapedOnOneLine) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  const std::string odd = Inbox() + "/in\nbox\x1B[2J";
  // The line feed shows as the four characters `\x0A` and the escape byte as `\x1B`; the rest of
  // the name is unchanged.
  const std::string odd_shown = Inbox() + "/in\\x0Abox\\x1B[2J";
  ASSERT_TRUE(std::filesystem::create_directory(odd));
  // Each case echoes the odd text from a different place: the directory, a path below it, --watch,
  // the window's folder and the minimum. Only the last still runs, as a minimum that is no number
  // is a warning and no error.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err_begins;
  } kCases[] = {
      {{"--organize", odd, "--min", "2"}, 2, "quillmoor: " + odd_shown + ": on no drive"},
      {{"--organize", odd + "/missing", "--min", "2"}, 2, "quillmoor: " + odd_shown + "/missing: "},
      {{"--watch", odd, "--min", "2"}, 2, "quillmoor: " + odd_shown + ": "},
      {{odd, "--organize", Inbox(), "--min", "2"},
       2,
       "quillmoor: a folder for the window cannot go with --organize: '" + odd_shown + "'"},
      {{"--organize", Inbox(), "--min", "x\x1B", "-n"},
       0,
       "quillmoor: warning: the minimum 'x\\x1B' is no number"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const ProgramResult result = Run(c.arguments);
    EXPECT_EQ(c.status, result.status);
    EXPECT_EQ(0u, result.err.find(c.err_begins)) << result.err;
    EXPECT_FALSE(HoldsControls(result.err)) << result.err;
  }
}

// A terminal for the program's standard output: what reaches it is read back
// as written, with no line ends turned into others.
class Terminal {
 public:
  // Leaves the name empty when no terminal could be set up as far as its name, which the test
  // checks before using it.
  Terminal() {
    // O_NONBLOCK is what ends the loop in Shown: once all is read, read fails and does not wait.
    // O_NOCTTY keeps the terminal from becoming the test's controlling one.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // The other end cannot be opened until it is granted and unlocked.
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    name_ = ::ptsname(master_);
    // Held open so that what the program wrote waits here after it ends.
    slave_ = ::open(name_.c_str(), O_RDWR | O_NOCTTY);
    // A new terminal turns "\n" into "\r\n" on output; raw mode switches that off, and must be set
    // before the program writes.
    termios raw{};
    if (slave_ < 0 || ::tcgetattr(slave_, &raw) != 0) return;
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
  }
  ~Terminal() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  // A copy would close the same two descriptors a second time.
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  [[nodiscard]] const std::string& Name() const { return name_; }
  // Reading takes the text out, so a second call gives only what came since. It is meant for after
  // the program's end; as nothing reads while it runs, its output has to fit in the terminal's
  // buffer.
  [[nodiscard]] std::string Shown() const {
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = ::read(master_, buffer, sizeof buffer)) > 0;) {
      shown.append(buffer, static_cast<size_t>(got));
    }
    return shown;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string name_;
};

TEST_F(OrganizeProgramTest, ATerminalGetsTheMoveListsNamesEscapedAPipeAsTheyAre) {
  // A C1 control (CSI, as UTF-8) and a byte that is no UTF-8.
  AddFiles(
      {"a\xC2\x9B"
       "3mb\xFF"
       "01.jpg",
       "a\xC2\x9B"
       "3mb\xFF"
       "02.jpg"});
  const Terminal terminal;
  ASSERT_FALSE(terminal.Name().empty());
  ASSERT_EQ(0, RunInShell("-n --organize inbox --min 2", "> '" + terminal.Name() + "'"));
  // Escaping goes byte by byte: the two bytes of the control become the eight characters
  // `\xC2\x9B`. The folder's name ends before the 0xFF byte.
  EXPECT_EQ("A\\xC2\\x9B3mb\\xFF01.jpg--> " + InboxOnDrive() +
                "\\A\\xC2\\x9B3mb\n"
                "A\\xC2\\x9B3mb\\xFF02.jpg--> " +
                InboxOnDrive() + "\\A\\xC2\\x9B3mb\n",
            terminal.Shown());
  // The first run moved nothing, so the same list is due again, this time with the raw bytes since
  // a file is no terminal.
  ASSERT_EQ(0, RunInShell("-n --organize inbox --min 2", "> list.txt"));
  EXPECT_EQ(
      "A\xC2\x9B"
      "3mb\xFF"
      "01.jpg--> " +
          InboxOnDrive() +
          "\\A\xC2\x9B"
          "3mb\n"
          "A\xC2\x9B"
          "3mb\xFF"
          "02.jpg--> " +
          InboxOnDrive() +
          "\\A\xC2\x9B"
          "3mb\n",
      FileText(folder_.Path() + "/list.txt"));
}

// Root organizing another user's folder: the owner keeps full use of the
// sub-directories made among their files.
TEST_F(OrganizeProgramTest, AsRootTheFoldersMadeAreTheChosenDirectorysOwners) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can organize another user's folder";
  AddFiles({"beach01.jpg", "beach02.jpg"});
  // User and group differ, so that mixing them up would show. The numbers need no account on the
  // host.
  ASSERT_EQ(0, ::chown(Inbox().c_str(), 4321, 4322));
  ASSERT_EQ(0, ::chmod(Inbox().c_str(), 02750));
  // beach01.jpg gets an owner and mode of its own while beach02.jpg stays root's, so a run that
  // changed the files along with the folder would be caught.
  ASSERT_EQ(0, ::chown((Inbox() + "/beach01.jpg").c_str(), 4321, 4321));
  ASSERT_EQ(0, ::chmod((Inbox() + "/beach01.jpg").c_str(), 0640));
  ASSERT_EQ(0, ::chmod((Inbox() + "/beach02.jpg").c_str(), 0604));

  ASSERT_EQ(0, Run({"--organize", Inbox(), "--min", "2"}).status);
  struct stat folder {};
  ASSERT_EQ(0, ::lstat((Inbox() + "/Beach").c_str(), &folder));
  EXPECT_EQ(4321u, folder.st_uid);
  EXPECT_EQ(4322u, folder.st_gid);
  // st_mode holds the file type as well, hence S_IFDIR. The set-group-ID bit of the inbox, the 2
  // in 02750, is expected on the new folder too.
  EXPECT_EQ(static_cast<mode_t>(S_IFDIR | 02750), folder.st_mode);
  // The files keep theirs.
  struct stat first {};
  struct stat second {};
  ASSERT_EQ(0, ::lstat((Inbox() + "/Beach/Beach01.jpg").c_str(), &first));
  ASSERT_EQ(0, ::lstat((Inbox() + "/Beach/Beach02.jpg").c_str(), &second));
  EXPECT_EQ(4321u, first.st_uid);
  EXPECT_EQ(0640u, first.st_mode & 07777);
  EXPECT_EQ(0u, second.st_uid);
  EXPECT_EQ(0604u, second.st_mode & 07777);
}

TEST_F(OrganizeProgramTest, HelpAndVersionGoToStandardOutput) {
  const ProgramResult help = Run({"--help"});
  EXPECT_EQ(0, help.status);
  EXPECT_EQ(0u, help.out.find("Usage: quillmoor [FOLDER]\n"));
  EXPECT_NE(std::string::npos, help.out.find("--organize DIR --min N"));
  EXPECT_EQ("", help.err);
  const ProgramResult version = Run({"--version"});
  EXPECT_EQ(0, version.status);
  // The version macro has to be a string literal, as it is joined with its neighbours at compile
  // time.
  EXPECT_EQ(0u, version.out.find("quillmoor " QUILLMOOR_VERSION "\nCopyright (c) 2026 "));
  EXPECT_NE(std::string::npos, version.out.find("MIT License")) << version.out;
  EXPECT_EQ("", version.err);
}

}  // namespace

}  // namespace quillmoor
