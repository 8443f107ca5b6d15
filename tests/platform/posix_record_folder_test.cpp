/*
 * Checks how undo records are kept as files in a folder private to the user: made whole or not at
 * all, listed newest first, read line by line, and refused when others own or may write them. Two
 * small helpers turn the piecewise writing and reading into plain strings, so that tests can
 * compare whole records. Real modes, owners and links set up the refusals, while
 * FailingSystemCalls provides host errors and counts reads and writes. The UserRecordFolder tests
 * choose the folder's path from environment variables, which belong to the whole process, so they
 * save the old values before setting their own.
 */
#include "platform/posix_record_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/user_account.h"
#include "tests/platform/failing_system_calls.h"
#include "tests/platform/temporary_drives.h"
#include "tests/support/result_value.h"

namespace quillmoor {

namespace {

// The record's whole lines, each with its line end.
Result<std::string> WholeRecord(RecordFolder& folder, const std::string& name) {
  std::string text;
  // Returning true asks for the next line. Each line comes without its line end, which is why one
  // is added, and is copied because a view does not own its text.
  const Result<> read = folder.ReadLines(name, [&text](std::string_view line) {
    text += std::string(line) + "\n";
    return true;
  });
  // Text gathered before the failure is dropped; the caller gets the fault alone.
  if (!read.Ok()) return read.Fault();
  return text;
}

// A record whose bytes are `text`, handed over whole.
Result<std::string> CreateRecord(RecordFolder& folder, const std::string& text,
                                 RecordKind kind = RecordKind::Go) {
  // The lambda refers to text without copying it, so text has to outlive the call to Create.
  return folder.Create([&text](const auto& put) { put(text); }, kind);
}

// Uses lstat so that a link would show its own mode, not its target's. A failure gives 0, which
// matches none of the modes expected here.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(PosixRecordFolder, MakesAPrivateFolderAndKeepsRecordsNewestFirst) {
  TemporaryFolder home;
  // Neither state nor Quillmoor exists yet; the first record has to bring both into being.
  const std::string path = home.Path() + "/state/Quillmoor";
  PosixRecordFolder folder(path);

  const Result<std::string> first = CreateRecord(folder, "one\n");
  const Result<std::string> second = CreateRecord(folder, "two\n");

  ASSERT_TRUE(first.Ok() && second.Ok());
  EXPECT_EQ(0700u, ModeOf(path));
  EXPECT_EQ(0600u, ModeOf(path + "/" + *first));
  EXPECT_EQ((std::vector<std::string>{*second, *first}), folder.Names());
  EXPECT_TRUE(folder.Append(*first, "more\n", true).Ok());
  EXPECT_EQ(std::optional<std::string>("one\nmore\n"), ValueOf(WholeRecord(folder, *first)));
  folder.Remove(*first);
  EXPECT_EQ(std::vector<std::string>{*second}, folder.Names());
  // Looks at the disk itself, since Names might pass over a leftover that is not called like a
  // record.
  EXPECT_EQ((std::vector<std::string>{*second}), HostEntries(path)) << "nothing left half written";
}

// Another user who may write in the folder could rename, remove or change
// the records, and so what Undo takes back; as ssh treats its files, such a
// folder or record is not used.
TEST(PosixRecordFolder, AFolderOrRecordThatOthersMayWriteIsNotUsed) {
  TemporaryFolder home;
  const std::string path = home.Path() + "/Quillmoor";
  PosixRecordFolder folder(path);
  const Result<std::string> kept = CreateRecord(folder, "one\n");
  const Result<std::string> open = CreateRecord(folder, "two\n");
  ASSERT_TRUE(kept.Ok() && open.Ok());
  EXPECT_EQ(std::nullopt, folder.Refusal());

  // 0620 lets the group write. This spoils the one record; its neighbour must stay readable.
  ASSERT_EQ(0, ::chmod((path + "/" + *open).c_str(), 0620));
  const Result<std::string> open_record = WholeRecord(folder, *open);
  EXPECT_EQ(std::nullopt, ValueOf(open_record));
  EXPECT_EQ(U"it is open to other users", CannotReadRecord(open_record.Fault()));
  EXPECT_EQ(std::optional<std::string>("one\n"), ValueOf(WholeRecord(folder, *kept)));

  // Write permission for the group, for others, and for both. In each round even the record that
  // is itself private is refused, as the folder around it is open.
  for (const mode_t mode : {0770, 0702, 0777}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(0, ::chmod(path.c_str(), mode));
    const Result<std::string> third = CreateRecord(folder, "three\n");
    EXPECT_EQ(std::nullopt, ValueOf(third));
    EXPECT_EQ(UndoFault{UndoReason::StateFolderOpen}, CannotRecord(third.Fault()));
    EXPECT_EQ(UndoFault{UndoReason::StateFolderOpen}, folder.Refusal());
    EXPECT_EQ(std::nullopt, ValueOf(WholeRecord(folder, *kept)));
  }
  // What counts is who may write, so use resumes as soon as the mode is put right, with the same
  // folder object.
  ASSERT_EQ(0, ::chmod(path.c_str(), 0750));  // readable by the group is fine
  EXPECT_EQ(std::nullopt, folder.Refusal());
  EXPECT_EQ(std::optional<std::string>("one\n"), ValueOf(WholeRecord(folder, *kept)));
}

TEST(PosixRecordFolder, AWatchsRunsAreNumberedWithTheGosAndToldApartByName) {
  TemporaryFolder home;
  PosixRecordFolder folder(home.Path() + "/Quillmoor");
  const Result<std::string> go = CreateRecord(folder, "go\n");
  const Result<std::string> watch = CreateRecord(folder, "watch\n", RecordKind::Watch);
  ASSERT_TRUE(go.Ok() && watch.Ok());

  // One count serves both kinds: the go takes 1 and the watch 2, so sorting by number keeps the
  // order in which they were made.
  EXPECT_EQ("go-1.txt", *go);
  EXPECT_EQ("watch-2.txt", *watch);
  EXPECT_EQ((std::vector<std::string>{*watch, *go}), folder.Names());
  EXPECT_EQ(RecordKind::Go, folder.KindOf(*go));
  EXPECT_EQ(RecordKind::Watch, folder.KindOf(*watch));
}

TEST(PosixRecordFolder, ARecordThatCannotBeWrittenSaysWhyAndLeavesNothing) {
  TemporaryFolder home;
  ASSERT_TRUE(WriteHostFile(home.Path() + "/file", "not a folder"));
  PosixRecordFolder in_a_file_folder(home.Path() + "/file");
  const Result<std::string> in_a_file = CreateRecord(in_a_file_folder, "x\n");
  EXPECT_FALSE(in_a_file.Ok());
  EXPECT_EQ(UndoFault{UndoReason::StateFolderNotDirectory}, CannotRecord(in_a_file.Fault()));

  // The faults strike at different stages: opening the new file, writing it, and flushing it after
  // the write has succeeded. In each the folder must end up empty and the reason must fit the
  // error.
  const struct {
    Call call;
    int error;
    When when;
    UndoFault why;
  } kCases[] = {
      {Call::Write, ENOSPC, Always(), {UndoReason::StateFolderFull}},
      {Call::Fsync, EIO, Always(), {UndoReason::StateFolderUnwritable, U"Input/output error"}},
      {Call::OpenAt, EROFS, Naming(".go-"), {UndoReason::StateFolderReadOnly}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.why));
    const std::string path = home.Path() + "/state" + std::to_string(&c - kCases);
    // Made beforehand with a private mode, so the fault is met while writing the record and not
    // while preparing the folder.
    ASSERT_EQ(0, ::mkdir(path.c_str(), 0700));
    FailingSystemCalls calls;
    calls.Fail(c.call, c.error, c.when);
    PosixRecordFolder folder(path, calls);
    const Result<std::string> made = CreateRecord(folder, "x\n");
    EXPECT_FALSE(made.Ok());
    EXPECT_EQ(c.why, CannotRecord(made.Fault()));
    EXPECT_TRUE(HostEntries(path).empty());
  }
}

// A record handed over in many pieces is written a block at a time, and a
// block that fails leaves no record behind.
TEST(PosixRecordFolder, ARecordOfManyPiecesIsWrittenWholeOrNotAtAll) {
  TemporaryFolder home;
  std::string whole;
  const RecordFolder::TextWriter write = [&whole](const auto& put) {
    // The writer is used for two records, so what it gathered for the first must not run into the
    // second.
    whole.clear();
    // Each line has 17 bytes besides its number; the 20000 numbers add 88890 digits, so the record
    // comes to 428890 bytes.
    for (int n = 0; n < 20000; ++n) {
      const std::string line = "move\t0\tbeach" + std::to_string(n) + ".jpg\n";
      whole += line;
      put(line);
    }
  };
  FailingSystemCalls calls;
  PosixRecordFolder folder(home.Path(), calls);
  const Result<std::string> made = folder.Create(write, RecordKind::Go);
  ASSERT_TRUE(made.Ok());
  EXPECT_EQ(std::optional<std::string>(whole), ValueOf(WholeRecord(folder, *made)));
  // At most 19 writes for 20000 pieces means more than 22000 bytes a write on average, which shows
  // the pieces are gathered first.
  EXPECT_LT(calls.Seen(Call::Write), 20);

  // Clears the way for the last check: whatever is then in the folder can only come from the
  // record that failed.
  folder.Remove(*made);
  // A single failed write is enough; those that succeed around it must not leave a partial record.
  calls.Fail(Call::Write, ENOSPC, Once(1));
  const Result<std::string> cut = folder.Create(write, RecordKind::Go);
  EXPECT_FALSE(cut.Ok());
  EXPECT_EQ(UndoFault{UndoReason::StateFolderFull}, CannotRecord(cut.Fault()));
  EXPECT_TRUE(HostEntries(home.Path()).empty());
}

TEST(PosixRecordFolder, OnlyPlainFilesOfTheUserAreRead) {
  TemporaryFolder home;
  PosixRecordFolder folder(home.Path());
  const Result<std::string> name = CreateRecord(folder, "mine\n");
  ASSERT_TRUE(name.Ok());
  ASSERT_TRUE(WriteHostFile(home.Path() + "/elsewhere", "not a record\n"));
  // The link has a record's name and leads to a readable file of the same user, so being a link is
  // the one thing wrong with it.
  ASSERT_EQ(0,
            ::symlink((home.Path() + "/elsewhere").c_str(), (home.Path() + "/go-7.txt").c_str()));

  const Result<std::string> linked = WholeRecord(folder, "go-7.txt");
  EXPECT_FALSE(linked.Ok());
  EXPECT_EQ(U"it is not a plain file that can be read", CannotReadRecord(linked.Fault()));
  EXPECT_FALSE(folder.Append("go-7.txt", "x\n", false).Ok());
  // Had the append followed the link, its text would now stand at the end of this file.
  EXPECT_EQ(std::optional<std::string>("not a record\n"), ReadHostFile(home.Path() + "/elsewhere"));

  // Seen by another user, the same folder and record are not theirs.
  PosixRecordFolder other(home.Path(), HostSystemCalls(), ::geteuid() + 1);
  EXPECT_FALSE(WholeRecord(other, *name).Ok());
  const Result<std::string> theirs = CreateRecord(other, "theirs\n");
  EXPECT_FALSE(theirs.Ok());
  EXPECT_EQ(UndoFault{UndoReason::StateFolderForeign}, CannotRecord(theirs.Fault()));
}

// Root run with another user's home: nothing of the state folder is made
// there, as the user could then no longer change their own folders.
TEST(PosixRecordFolder, NoFolderOnTheWayIsMadeInAnotherUsersFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  TemporaryFolder folder;
  const std::string home = folder.Path() + "/ann";
  ASSERT_EQ(0, ::mkdir(home.c_str(), 0755));
  // The home now belongs to another user id, while the test itself still runs as root.
  ASSERT_EQ(0, ::chown(home.c_str(), 4321, 4321));
  PosixRecordFolder records(home + "/.local/state/Quillmoor");
  const Result<std::string> made = CreateRecord(records, "one\n");
  ASSERT_FALSE(made.Ok());
  EXPECT_EQ(UndoFault{UndoReason::StateFolderForeign}, CannotRecord(made.Fault()));
  // Three folders were missing on the way, .local first; not even that one may have been made.
  EXPECT_TRUE(HostEntries(home).empty());
}

TEST(UserRecordFolder, AHomeOfAnotherUserGivesWayToTheUsersOwn) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const std::optional<UserAccount> account = AccountOfThisUser();
  ASSERT_TRUE(account);
  TemporaryFolder folder;
  const std::string home = folder.Path() + "/ann";
  ASSERT_EQ(0, ::mkdir(home.c_str(), 0755));
  ASSERT_EQ(0, ::chown(home.c_str(), 4321, 4321));
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home_before = std::getenv("HOME");
  // Copied because setenv may invalidate the text getenv points to. The pointers serve later only
  // to tell an unset variable from an empty one.
  const std::string saved_state = state ? state : "";
  const std::string saved_home = home_before ? home_before : "";
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
  // Both variables point into the other user's home, so the answer must fall back to the home of
  // the account itself.
  EXPECT_EQ(std::optional<std::string>(account->home + "/.local/state/Quillmoor"),
            UserRecordFolder());
  // A state home of the user's own stays theirs, wherever HOME points.
  ::setenv("XDG_STATE_HOME", (folder.Path() + "/state").c_str(), 1);
  EXPECT_EQ(std::optional<std::string>(folder.Path() + "/state/Quillmoor"), UserRecordFolder());
  // A variable that was unset before is unset again; setting it to an empty text would not be the
  // same.
  state ? ::setenv("XDG_STATE_HOME", saved_state.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
  home_before ? ::setenv("HOME", saved_home.c_str(), 1) : ::unsetenv("HOME");
}

// A record is read a block at a time and handed over line by line: a bad
// one is left at its first bad line, and a line longer than any record's is
// refused without being held whole.
TEST(PosixRecordFolder, ARecordIsReadLineByLineAndLeftAtTheLineThatStopsIt) {
  TemporaryFolder home;
  FailingSystemCalls calls;
  PosixRecordFolder folder(home.Path(), calls);
  const Result<std::string> made = CreateRecord(folder, "first\n");
  ASSERT_TRUE(made.Ok());
  const std::string path = home.Path() + "/" + *made;
  // Growing the file this way adds zero bytes and no line end, so after the first line comes one
  // line of nearly 200 MiB.
  ASSERT_EQ(0, ::truncate(path.c_str(), 200 << 20));  // a sparse tail of 200 MiB
  std::vector<std::string> lines;
  const int reads_before = calls.Seen(Call::Read);
  EXPECT_TRUE(folder
                  .ReadLines(*made,
                             [&lines](std::string_view line) {
                               lines.emplace_back(line);
                               // Stopping early is the caller's choice, not a failure, so the
                               // result is still expected to be Ok.
                               return false;
                             })
                  .Ok());
  EXPECT_EQ(std::vector<std::string>{"first"}, lines);
  // The first line fits in the first block, so the huge rest is never touched.
  EXPECT_EQ(1, calls.Seen(Call::Read) - reads_before);

  // No line end in the 200 MiB after the first line.
  const Result<> endless = folder.ReadLines(*made, [](std::string_view) { return true; });
  // The callback would take more lines, yet the reading must end with an error, because the second
  // line exceeds the length allowed.
  EXPECT_EQ(EFBIG, endless.Error());
  // Still counted from before the first reading, which used one read, so the endless line may cost
  // eight at most.
  EXPECT_LT(calls.Seen(Call::Read) - reads_before, 10);
}

TEST(UserRecordFolder, FollowsTheStateHomeOrTheHomeFolder) {
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  const std::string saved_state = state ? state : "";
  const std::string saved_home = home ? home : "";
  ::setenv("HOME", "/home/ann", 1);
  ::setenv("XDG_STATE_HOME", "/var/ann-state", 1);
  EXPECT_EQ(std::optional<std::string>("/var/ann-state/Quillmoor"), UserRecordFolder());
  ::setenv("XDG_STATE_HOME", "relative", 1);
  // A relative state home is passed over as if it were unset, and the path is built from HOME.
  EXPECT_EQ(std::optional<std::string>("/home/ann/.local/state/Quillmoor"), UserRecordFolder());
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(std::optional<std::string>("/home/ann/.local/state/Quillmoor"), UserRecordFolder());
  // The variable was unset just above, so only a former value needs putting back.
  if (state) ::setenv("XDG_STATE_HOME", saved_state.c_str(), 1);
  if (home) ::setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace

}  // namespace quillmoor
