/*
 * Checks that undoing a GO puts the files back, on a disk and a record folder that are both held
 * in memory. The run and the Undo share nothing but those two: the recorder leaves a record of the
 * plan and the folders made, and UndoLastGo takes the newest record not yet undone and compares it
 * with where the files stand now. What went back, what stayed and why is then read from the
 * outcome, the disk and the record. Some tests run a whole GO first; others plant record text or
 * drive the recorder by hand to set up a run that was cut short.
 */
#include "core/undo_go.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/go_recorder.h"
#include "core/host_text.h"
#include "core/organize_run.h"
#include "tests/support/memory_file_services.h"
#include "tests/support/memory_record_folder.h"

namespace quillmoor {

namespace {

// Go must come before Undo in a test, unless the test puts a record into folder_ itself. Both work
// on the same files_ and folder_, so a test can change the disk between the two calls to stand for
// what a user did in the meantime.
class UndoOnMemory : public testing::Test {
 protected:
  // Each picture's content is its own original name, so a later look at the bytes tells which file
  // it is, whatever it is called by then. The Dog folder exists beforehand with a file of its own,
  // so a GO in C:\PICS has to make Beach but not Dog. That difference is what the folder removal
  // checks rely on.
  UndoOnMemory() {
    files_.AddDrive(U'C', U"SYSTEM");
    for (const char32_t* name :
         {U"beach01.jpg", U"beach02.jpg", U"dog1.gif", U"dog2.gif", U"cat1.jpg"}) {
      files_.AddFile(U"C:\\PICS\\" + Text(name), ToHostBytes(name));
    }
    files_.AddFile(U"C:\\PICS\\Dog\\old.txt", "there before");
  }

  // With the minimum of 2, beach and dog have enough files to be moved, while cat1.jpg is alone
  // and stays. The recorder lives only as long as this call, so its fault is copied to
  // cannot_undo_ after Finish for the test to look at.
  RunOutcome Go(const Text& directory, const Text& minimum = U"2") {
    GoRecorder recorder(folder_, files_.HostPath(directory), "2026-12-22T08:00:00Z");
    RootList roots;
    RunOutcome outcome =
        OrganizeRun(files_, roots, {U"c:", directory, minimum, true, false}, nullptr, recorder);
    recorder.Finish();
    cannot_undo_ = recorder.CannotUndo();
    return outcome;
  }

  // Warnings are added to warnings_ and not cleared between calls, so a test that undoes twice
  // sees those of both.
  UndoOutcome Undo() {
    return UndoLastGo(
        files_, folder_, [this](const Text& warning) { warnings_.push_back(warning); }, nullptr,
        nullptr);
  }

  // Every original file back under its old name with its bytes.
  void ExpectAllBack() {
    // Comparing content with name also catches two files put back under each other's names, which
    // a mere check that the names exist would miss.
    for (const char* name : {"beach01.jpg", "beach02.jpg", "dog1.gif", "dog2.gif", "cat1.jpg"}) {
      EXPECT_EQ(name, files_.Content(U"C:\\PICS\\" + FromHostBytes(name)).value_or("missing"));
    }
  }

  MemoryFileServices files_;
  MemoryRecordFolder folder_;
  // Holds the result of the latest Go only; empty means that run can be undone.
  std::optional<UndoFault> cannot_undo_;
  std::vector<Text> warnings_;
};

TEST_F(UndoOnMemory, PutsEveryFileBackAndRemovesOnlyTheFoldersTheGoMade) {
  (void)Go(U"C:\\PICS");
  // Without this check the test would pass even if the GO had moved nothing.
  ASSERT_FALSE(files_.Exists(U"C:\\PICS\\beach01.jpg"));
  EXPECT_EQ(2, folder_.Flushes()) << "the plan's and the end's";

  const UndoOutcome undo = Undo();

  EXPECT_EQ(U"C:\\PICS", undo.directory);
  EXPECT_EQ(Text(U"beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg\r\n"
                 U"beach02.jpg<-- C:\\PICS\\Beach\\Beach02.jpg\r\n"
                 U"dog1.gif<-- C:\\PICS\\Dog\\Dog1.gif\r\n"
                 U"dog2.gif<-- C:\\PICS\\Dog\\Dog2.gif\r\n"),
            MoveListText(undo.lines));
  EXPECT_EQ(4, undo.put_back);
  EXPECT_EQ(0, undo.not_put_back);
  ExpectAllBack();
  EXPECT_FALSE(files_.Exists(U"C:\\PICS\\Beach"));
  // Dog was there before the GO, so it must outlive the Undo along with the file that was in it.
  EXPECT_EQ("there before", files_.Content(U"C:\\PICS\\Dog\\old.txt").value_or("missing"));
  EXPECT_TRUE(warnings_.empty());

  // The first Undo put everything back and so used the record up; with no older GO left, the
  // second has to fail with a reason and not repeat the work.
  const std::optional<UndoFault> nothing = Undo().failure;
  ASSERT_TRUE(nothing);
  EXPECT_EQ(UndoFault{UndoReason::NothingToUndo}, *nothing);
}

TEST_F(UndoOnMemory, AFileThatCannotGoBackStaysAndIsReported) {
  (void)Go(U"C:\\PICS");
  // Two different obstacles: beach01.jpg finds its old name occupied, and Dog2.gif is no longer in
  // the folder the record names. The other two files must still go back, so one failure may not
  // end the Undo.
  files_.AddFile(U"C:\\PICS\\beach01.jpg", "a new file in the old name's place");
  files_.AddDirectory(U"C:\\ELSEWHERE");
  ASSERT_EQ(FsStatus::Ok, files_.Move(U"C:\\PICS\\Dog\\Dog2.gif", U"C:\\ELSEWHERE\\Dog2.gif"));

  const UndoOutcome undo = Undo();

  EXPECT_EQ(Text(U"beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg (not put back: its old name is "
                 U"taken)\r\n"
                 U"beach02.jpg<-- C:\\PICS\\Beach\\Beach02.jpg\r\n"
                 U"dog1.gif<-- C:\\PICS\\Dog\\Dog1.gif\r\n"
                 U"dog2.gif<-- C:\\PICS\\Dog\\Dog2.gif (not put back: it is no longer where GO "
                 U"put it)\r\n"),
            MoveListText(undo.lines));
  EXPECT_EQ(2, undo.not_put_back);
  // The file that could not go back keeps both its place and its bytes, and the newcomer under the
  // old name is not overwritten.
  EXPECT_EQ("beach01.jpg", files_.Content(U"C:\\PICS\\Beach\\Beach01.jpg").value_or("missing"));
  EXPECT_EQ("a new file in the old name's place",
            files_.Content(U"C:\\PICS\\beach01.jpg").value_or("missing"));
  EXPECT_TRUE(files_.Exists(U"C:\\PICS\\Beach")) << "it still holds a file";
}

// Names that differ only in letter case stood side by side before the GO;
// each goes back under exactly its old name.
TEST_F(UndoOnMemory, AFileGoesBackBesideANameThatDiffersOnlyInLetterCase) {
  // Two pairs are alike but for letter case: the files ab 4.GIF and ab 4.gif, and the file R2d
  // beside the directory R2D. A check for a taken name that ignored case would refuse to put R2d
  // back, because R2D is still standing there.
  files_.AddFile(U"C:\\CASE\\ab 4.GIF", "upper");
  files_.AddFile(U"C:\\CASE\\ab 4.gif", "lower");
  files_.AddFile(U"C:\\CASE\\r1.jpg", "r1");
  files_.AddFile(U"C:\\CASE\\r2.jpg", "r2");
  files_.AddFile(U"C:\\CASE\\R2d", "file");
  files_.AddDirectory(U"C:\\CASE\\R2D");
  const RunOutcome go = Go(U"C:\\CASE");
  ASSERT_EQ(1, go.counts.not_moved) << "one of the twins finds its name taken";
  ASSERT_FALSE(files_.Exists(U"C:\\CASE\\R2d"));
  // The order is part of the comparison: lower-cased names first, then exact ones, so r2.jpg comes
  // before R2D and R2D before R2d.
  const std::vector<Text> before = {U"ab 4.GIF", U"ab 4.gif", U"r1.jpg", U"r2.jpg", U"R2D", U"R2d"};

  const UndoOutcome undo = Undo();

  EXPECT_EQ(0, undo.not_put_back) << ToHostBytes(MoveListText(undo.lines));
  EXPECT_EQ(before, files_.Entries(U"C:\\CASE"));
  EXPECT_EQ("upper", files_.Content(U"C:\\CASE\\ab 4.GIF").value_or("missing"));
  EXPECT_EQ("lower", files_.Content(U"C:\\CASE\\ab 4.gif").value_or("missing"));
  EXPECT_TRUE(ReadGoRecords(folder_, nullptr).front().record.undone);
}

// An Undo that leaves files behind does not use the GO up: it is offered
// again, and the next Undo tries exactly the files that stayed.
TEST_F(UndoOnMemory, AnUndoThatLeftFilesBehindIsFinishedByTheNext) {
  (void)Go(U"C:\\PICS");
  // The failure is tied to putting back, so the GO's own moves are not what it tests. Together
  // with the occupied beach01.jpg it leaves one file behind in each of the two folders.
  files_.FailOn(U"C:\\PICS\\Dog\\Dog2.gif", FsStatus::DiskFull, FsOperation::PutBack);
  files_.AddFile(U"C:\\PICS\\beach01.jpg", "in the way");

  const UndoOutcome first = Undo();
  EXPECT_EQ(2, first.put_back);
  EXPECT_EQ(2, first.stayed);
  const StoredGo partly = *LastGoToUndo(folder_, nullptr);
  EXPECT_FALSE(partly.record.undone);
  // The numbers are positions in the plan's list of moves: beach01.jpg is 0, beach02.jpg 1,
  // dog1.gif 2 and dog2.gif 3. Moves 1 and 2 went back and are no longer due.
  EXPECT_EQ((std::vector<std::size_t>{0, 3}), partly.record.MovesToPutBack());

  // A new disk drops the planned failure, the file in the way and the log of earlier calls. It
  // holds just the two files that stayed, so the calls counted below belong to the second Undo
  // alone.
  files_ = MemoryFileServices();
  files_.AddDrive(U'C', U"SYSTEM");
  files_.AddFile(U"C:\\PICS\\Beach\\Beach01.jpg", "beach01.jpg");
  files_.AddFile(U"C:\\PICS\\Dog\\Dog2.gif", "dog2.gif");
  const UndoOutcome second = Undo();
  EXPECT_EQ(Text(U"beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg\r\n"
                 U"dog2.gif<-- C:\\PICS\\Dog\\Dog2.gif\r\n"),
            MoveListText(second.lines));
  int tried = 0;
  // The comparison adds 1 for a put-back and 0 for any other call, which shows that moves 1 and 2
  // were not even attempted.
  for (const FsCall& call : files_.Calls()) tried += call.operation == FsOperation::PutBack;
  EXPECT_EQ(2, tried);
  EXPECT_FALSE(LastGoToUndo(folder_, nullptr));
}

// Separates two kinds of failure. A file that may still turn up or fit later counts as stayed and
// keeps the GO open; a file missing from a directory that is itself still there is given up. In
// the last case two files are not put back, yet none stayed, so the record counts as undone.
TEST_F(UndoOnMemory, FilesStayForTheNextUndoUnlessTheyAreGoneForGood) {
  const struct {
    const char* what;
    void (*change)(MemoryFileServices&);
    int put_back;
    int stayed;
  } kCases[] = {
      {"the directory renamed away",
       [](MemoryFileServices& files) {
         // The drive is there but C:\PICS is not, so all four files are kept for a later Undo, as
         // the directory may get its name back.
         files = MemoryFileServices();
         files.AddDrive(U'C', U"SYSTEM");
         files.AddFile(U"C:\\RENAMED\\Beach\\Beach01.jpg", "b1");
       },
       0, 4},
      {"the disk full after one file",
       [](MemoryFileServices& files) {
         // Beach01.jpg is left out of the list and is the one file that goes back; the other three
         // fail and stay.
         for (const Text name : {U"Beach02.jpg", U"Dog1.gif", U"Dog2.gif"}) {
           const Text sub = name.starts_with(U"B") ? U"Beach\\" : U"Dog\\";
           files.FailOn(U"C:\\PICS\\" + sub + name, FsStatus::DiskFull, FsOperation::PutBack);
         }
       },
       1, 3},
      {"the files of a sub-directory taken away",
       [](MemoryFileServices& files) {
         files.AddFile(U"C:\\ELSEWHERE\\x", "x");
         (void)files.Move(U"C:\\PICS\\Beach\\Beach01.jpg", U"C:\\ELSEWHERE\\Beach01.jpg");
         (void)files.Move(U"C:\\PICS\\Beach\\Beach02.jpg", U"C:\\ELSEWHERE\\Beach02.jpg");
       },
       2, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Records are renewed along with the disk, since a case whose files stayed leaves a GO that
    // could still be undone, and the next case must not inherit it.
    folder_ = MemoryRecordFolder();
    files_ = MemoryFileServices();
    files_.AddDrive(U'C', U"SYSTEM");
    for (const char32_t* name : {U"beach01.jpg", U"beach02.jpg", U"dog1.gif", U"dog2.gif"}) {
      files_.AddFile(U"C:\\PICS\\" + Text(name), ToHostBytes(name));
    }
    (void)Go(U"C:\\PICS");
    c.change(files_);

    const UndoOutcome undo = Undo();

    EXPECT_EQ(c.put_back, undo.put_back) << ToHostBytes(MoveListText(undo.lines));
    // Counts each of the four files that did not go back, whether it stayed for later or is gone
    // for good; only the first kind is in stayed.
    EXPECT_EQ(4 - c.put_back, undo.not_put_back);
    EXPECT_EQ(c.stayed, undo.stayed);
    const StoredGo go = ReadGoRecords(folder_, nullptr).front();
    EXPECT_EQ(c.stayed == 0, go.record.undone);
    // A record without a list of stayed moves is read as an empty list, so it compares equal to 0.
    EXPECT_EQ(static_cast<std::size_t>(c.stayed),
              go.record.stayed.value_or(std::vector<std::size_t>{}).size());
  }
}

TEST_F(UndoOnMemory, AStopLeavesTheFilesNotYetTriedForTheNextUndo) {
  (void)Go(U"C:\\PICS");
  int asked = 0;
  // The stop function answers no the first time and yes from the second on, so one file goes back
  // before the Undo ends. The three files it did not reach count as stayed, and that keeps the
  // record open for the next Undo.
  const UndoOutcome stopped =
      UndoLastGo(files_, folder_, nullptr, nullptr, [&] { return ++asked > 1; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(Text(U"beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg\r\n"), MoveListText(stopped.lines));
  EXPECT_EQ(3, stopped.stayed);

  const UndoOutcome rest = Undo();
  EXPECT_FALSE(rest.stopped);
  EXPECT_EQ(3, rest.put_back);
  ExpectAllBack();
  EXPECT_FALSE(files_.Exists(U"C:\\PICS\\Beach"));
  EXPECT_FALSE(LastGoToUndo(folder_, nullptr));
}

TEST_F(UndoOnMemory, EachLineThatStayedSaysWhy) {
  (void)Go(U"C:\\PICS");
  files_.AddFile(U"C:\\PICS\\beach01.jpg", "a new file in the old name's place");
  files_.FailOn(U"C:\\PICS\\Dog\\Dog2.gif", FsStatus::DiskFull, FsOperation::PutBack);

  const UndoOutcome undo = Undo();

  std::vector<std::pair<Text, FsStatus>> stayed;
  // Collects name and status of each line that was not put back, so the reason is checked as a
  // value here and as wording in the list below.
  for (std::size_t i = 0; i < undo.lines.size(); ++i) {
    const MoveLine line = undo.lines[i];
    if (line.end == StepEnd::NotPutBack) stayed.emplace_back(line.name, line.status);
  }
  EXPECT_EQ((std::vector<std::pair<Text, FsStatus>>{{U"beach01.jpg", FsStatus::AlreadyExists},
                                                    {U"dog2.gif", FsStatus::DiskFull}}),
            stayed);
  const Text list = MoveListText(undo.lines);
  EXPECT_NE(Text::npos, list.find(U"beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg (not put back: "
                                  U"its old name is taken)\r\n"));
  EXPECT_NE(Text::npos, list.find(U"dog2.gif<-- C:\\PICS\\Dog\\Dog2.gif (not put back: the disk "
                                  U"is full)\r\n"));
}

TEST_F(UndoOnMemory, EachUndoStepsOneGoFurtherBackWhicheverDirectory) {
  files_.AddFile(U"C:\\OTHER\\sea1.jpg", "s1");
  files_.AddFile(U"C:\\OTHER\\sea2.jpg", "s2");
  (void)Go(U"C:\\PICS");
  (void)Go(U"C:\\OTHER");

  EXPECT_EQ(U"C:\\OTHER", Undo().directory);
  EXPECT_EQ("s1", files_.Content(U"C:\\OTHER\\sea1.jpg").value_or("missing"));
  // Undoing the newer GO in C:\OTHER must leave the older one in C:\PICS as it was; only the next
  // Undo reaches it.
  EXPECT_FALSE(files_.Exists(U"C:\\PICS\\beach01.jpg"));
  EXPECT_EQ(U"C:\\PICS", Undo().directory);
  ExpectAllBack();
}

// A GO killed after some moves left its plan and no end; an Undo killed
// after some files went back left the record not undone. Both are finished
// by looking where each file is.
TEST_F(UndoOnMemory, WorkCutShortIsFinishedByTheNextUndoWithoutFalseReports) {
  // The first number of each move is an index into the list of folders, so 0 stands for Beach and
  // 1 for Dog.
  RunPlan plan{U"C:\\PICS",
               {U"Beach", U"Dog"},
               {{0, U"beach01.jpg", U"Beach01.jpg"},
                {0, U"beach02.jpg", U"Beach02.jpg"},
                {1, U"dog1.gif", U"Dog1.gif"},
                {1, U"dog2.gif", U"Dog2.gif"}}};
  // The record has the plan and the line that Beach was made, but no closing line, as after a GO
  // that was killed. The disk is then set to match: only the beach files had been moved.
  folder_.Plant(GoRecordPlanText("2026-12-22T08:00:00Z", "/C/PICS", plan) + MadeLine(0));
  files_.AddDirectory(U"C:\\PICS\\Beach");
  ASSERT_EQ(FsStatus::Ok, files_.Move(U"C:\\PICS\\beach01.jpg", U"C:\\PICS\\Beach\\Beach01.jpg"));
  ASSERT_EQ(FsStatus::Ok, files_.Move(U"C:\\PICS\\beach02.jpg", U"C:\\PICS\\Beach\\Beach02.jpg"));
  // The Undo that was cut short had put beach02.jpg back.
  ASSERT_EQ(FsStatus::Ok, files_.Move(U"C:\\PICS\\Beach\\Beach02.jpg", U"C:\\PICS\\beach02.jpg"));

  const UndoOutcome undo = Undo();

  // Only beach01.jpg gets a line. beach02.jpg is already home and the dog files never left, and
  // none of the three may be reported as a failure.
  EXPECT_EQ(Text(U"beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg\r\n"), MoveListText(undo.lines));
  ExpectAllBack();
  EXPECT_FALSE(files_.Exists(U"C:\\PICS\\Beach"));
  EXPECT_TRUE(files_.Exists(U"C:\\PICS\\Dog")) << "not known to be the GO's";
}

// A file that came during the GO was moved after the plan's moves, into a
// sub-directory whose files the plan had moved before another's; Undo
// removes that sub-directory once the last of its files is back.
TEST_F(UndoOnMemory, ASubDirectoryGoesOnceTheLastOfItsFilesIsBackWhereverItStands) {
  const RunPlan plan{U"C:\\TRIP",
                     {U"Sea", U"Sun"},
                     {{0, U"sea1.jpg", U"Sea1.jpg"}, {1, U"sun1.jpg", U"Sun1.jpg"}}};
  // The extra line adds a third move, to Sea, after the planned one to Sun. The moves therefore
  // run Sea, Sun, Sea, and a check made only when the folder changes would look at Sea while
  // Sea2.jpg is still in it.
  folder_.Plant(GoRecordPlanText("2026-12-22T08:00:00Z", "/C/TRIP", plan) + MadeLine(0) +
                MadeLine(1) + ExtraLine({0, U"sea2.jpg", U"Sea2.jpg"}) + std::string(kDoneLine));
  for (const Text path :
       {U"C:\\TRIP\\Sea\\Sea1.jpg", U"C:\\TRIP\\Sun\\Sun1.jpg", U"C:\\TRIP\\Sea\\Sea2.jpg"}) {
    files_.AddFile(path, "x");
  }

  const UndoOutcome undo = Undo();

  EXPECT_EQ(3, undo.put_back);
  EXPECT_EQ((std::vector<Text>{U"sea1.jpg", U"sea2.jpg", U"sun1.jpg"}),
            files_.Entries(U"C:\\TRIP"));
  EXPECT_TRUE(ReadGoRecords(folder_, nullptr).front().record.undone);
}

TEST_F(UndoOnMemory, AGoStoppedBetweenTwoMovesCountsOnlyTheMovesItMade) {
  const RunPlan plan{U"C:\\PICS",
                     {U"Beach", U"Dog"},
                     {{0, U"beach01.jpg", U"Beach01.jpg"},
                      {0, U"beach02.jpg", U"Beach02.jpg"},
                      {1, U"dog1.gif", U"Dog1.gif"},
                      {1, U"dog2.gif", U"Dog2.gif"}}};
  // Drives the recorder by hand in the order a run would: the plan first, then a call before and a
  // call after the folder is made, then the result of each move. Finish comes after one move of
  // four.
  GoRecorder recorder(folder_, files_.HostPath(U"C:\\PICS"), "2026-12-22T08:00:00Z");
  recorder.Planned(plan);
  recorder.MakingDirectory(0);
  ASSERT_EQ(FsStatus::Ok, files_.MakeDirectory(U"C:\\PICS\\Beach"));
  recorder.MadeDirectory(0);
  ASSERT_EQ(FsStatus::Ok, files_.Move(U"C:\\PICS\\beach01.jpg", U"C:\\PICS\\Beach\\Beach01.jpg"));
  recorder.Moved(0, FsStatus::Ok);
  recorder.Finish();

  const std::vector<StoredGo> stored = ReadGoRecords(folder_, [](const Text&) {});
  ASSERT_EQ(1U, stored.size());
  // The three planned moves with no result are not counted, though the record has been finished in
  // the regular way.
  EXPECT_EQ(1, stored[0].record.FilesMoved());
  const UndoOutcome undo = Undo();
  EXPECT_EQ(Text(U"beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg\r\n"), MoveListText(undo.lines));
  EXPECT_EQ(0, undo.not_put_back);
  ExpectAllBack();
}

TEST_F(UndoOnMemory, AGoWhoseRecordCannotBeWrittenRunsAsBeforeAndSaysWhy) {
  // The twin holds the same pictures and is run without a recorder, which gives the move list to
  // compare with. Its files can be empty because only names are compared.
  MemoryFileServices twin;
  twin.AddDrive(U'C', U"SYSTEM");
  for (const char32_t* name :
       {U"beach01.jpg", U"beach02.jpg", U"dog1.gif", U"dog2.gif", U"cat1.jpg"}) {
    twin.AddFile(U"C:\\PICS\\" + Text(name), "");
  }
  RootList roots;
  const Text plain = OrganizeRun(twin, roots, {U"c:", U"C:\\PICS", U"2", true, false}, nullptr);
  folder_.RefuseCreate(Failure{FsStatus::NoPermission, EROFS});

  EXPECT_EQ(plain, MoveListText(Go(U"C:\\PICS").lines));
  ASSERT_TRUE(cannot_undo_);
  // The refusal carries EROFS beside the general status, and the fault names a read-only folder as
  // the cause.
  EXPECT_EQ(UndoFault{UndoReason::StateFolderReadOnly}, *cannot_undo_);
  EXPECT_EQ(twin.Entries(U"C:\\PICS\\Beach"), files_.Entries(U"C:\\PICS\\Beach"));
  EXPECT_TRUE(folder_.Records().empty());
}

TEST_F(UndoOnMemory, OnlyTheNewestFiftyRecordsAreKept) {
  // Putting sea1.jpg down again gives each GO a file to plan, and the minimum of 1 lets a single
  // file count. Of the records go-1 to go-52 the two oldest are dropped, leaving go-3 to go-52,
  // newest first.
  for (int i = 0; i < 52; ++i) {
    files_.AddFile(U"C:\\PICS\\sea1.jpg", "s");
    (void)Go(U"C:\\PICS", U"1");
  }
  const std::vector<std::string> names = folder_.Names();
  ASSERT_EQ(kKeptRecords, names.size());
  EXPECT_EQ("go-52.txt", names.front());
  EXPECT_EQ("go-3.txt", names.back());
}

TEST_F(UndoOnMemory, AWatchKeepsFiftyRunsOfItsOwnAndNeverPushesAGoOut) {
  files_.AddFile(U"C:\\PICS\\sea1.jpg", "s");
  (void)Go(U"C:\\PICS", U"1");
  const RunPlan plan{U"C:\\PICS", {U"Sea"}, {{0, U"sea1.jpg", U"Sea1.jpg"}}};
  // Both kinds share one numbering: the GO took 1, so the watch runs are 2 to 53. Keeping fifty of
  // them leaves 4 to 53, and go-1 stays on as the oldest name because it is not counted with them.
  for (int i = 0; i < 52; ++i) {
    GoRecorder watch_run(folder_, std::string("/C/PICS"), "t", RecordKind::Watch);
    watch_run.Planned(plan);
    watch_run.Finish();
  }
  const std::vector<std::string> names = folder_.Names();
  ASSERT_EQ(kKeptRecords + 1, names.size());
  EXPECT_EQ("watch-53.txt", names.front());
  EXPECT_EQ("watch-4.txt", names[kKeptRecords - 1]);
  EXPECT_EQ("go-1.txt", names.back());
}

// Two runs at once in one directory: one made Sea, the other found it there
// and moved its files into it too. Whichever is undone first, the folder
// goes once the second Undo has emptied it.
TEST_F(UndoOnMemory, AFolderTwoRunsAtOnceFilledGoesWhicheverIsUndoneFirst) {
  for (const bool maker_newer : {true, false}) {
    SCOPED_TRACE(maker_newer ? "the maker's record newer" : "the maker's record older");
    MemoryFileServices files;
    files.AddDrive(U'C', U"SYSTEM");
    MemoryRecordFolder records;
    // Writes a record without moving anything; the files are planted in Sea separately. The new
    // name is the old one with its first letter replaced by a capital S, so sea1.jpg becomes
    // Sea1.jpg.
    const auto record = [&](bool made, const char32_t* first, const char32_t* second) {
      GoRecorder run(records, files.HostPath(U"C:\\PICS"), "2026-12-22T08:00:00Z");
      run.Planned({U"C:\\PICS",
                   {U"Sea"},
                   {{0, first, U"S" + Text(first + 1)}, {0, second, U"S" + Text(second + 1)}}});
      if (made) run.MadeDirectory(0);
      run.Moved(0, FsStatus::Ok);
      run.Moved(1, FsStatus::Ok);
      run.Finish();
    };
    for (const char32_t* name : {U"Sea1.jpg", U"Sea2.jpg", U"Sea3.jpg", U"Sea4.jpg"}) {
      files.AddFile(U"C:\\PICS\\Sea\\" + Text(name), "s");
    }
    // The record written second is the newer and is undone first. When that is the maker's, Sea
    // still holds the other run's two files at that moment and cannot go yet, so it has to be
    // removed by the Undo of a run that did not make it.
    record(!maker_newer, U"sea1.jpg", U"sea2.jpg");
    record(maker_newer, U"sea3.jpg", U"sea4.jpg");

    for (int undo = 0; undo < 2; ++undo) {
      EXPECT_EQ(2, UndoLastGo(files, records, nullptr, nullptr, nullptr).put_back);
    }
    EXPECT_FALSE(files.Exists(U"C:\\PICS\\Sea"));
    for (const char32_t* name : {U"sea1.jpg", U"sea2.jpg", U"sea3.jpg", U"sea4.jpg"}) {
      EXPECT_TRUE(files.Exists(U"C:\\PICS\\" + Text(name)));
    }
  }
}

TEST_F(UndoOnMemory, ABadRecordIsSkippedWithAWarningAndNeverFollowed) {
  (void)Go(U"C:\\PICS");
  const std::string good = folder_.Names().front();
  // The folder name .. would lead out of the directory the record is for. Such a plan has to be
  // refused when it is read, before any path is built from it.
  const RunPlan outside{U"C:\\", {U".."}, {{0, U"cat1.jpg", U"cat1.jpg"}}};
  const std::string bad_plan = GoRecordPlanText("t", "/C/PICS", outside);
  const struct {
    std::string text;
    bool foreign;
  } kBad[] = {
      {"quillmoor-go-record\t9\n", false},
      {folder_.Records().at(good).substr(0, 40), false},
      {folder_.Records().at(good), true},
      {bad_plan, false},
  };
  // The bad records are planted after the good one and so are newer: go-2 to go-5 lie in front of
  // go-1. Undo must pass over all four to reach the GO it can undo.
  for (const auto& bad : kBad) (void)folder_.Plant(bad.text, bad.foreign);

  const UndoOutcome undo = Undo();

  EXPECT_EQ(4, undo.put_back);
  ExpectAllBack();
  EXPECT_EQ("cat1.jpg", files_.Content(U"C:\\PICS\\cat1.jpg").value_or("missing"));
  ASSERT_EQ(4u, warnings_.size());
  // Warnings come newest record first, so the plan with .. planted last as go-5 leads, followed by
  // the foreign copy of the good record, go-4.
  EXPECT_EQ(U"skipped the GO record go-5.txt: a corrupt line in its plan", warnings_[0]);
  EXPECT_EQ(U"skipped the GO record go-4.txt: it is not the user's own", warnings_[1]);
}

}  // namespace

}  // namespace quillmoor
