/*
 * Runs OrganizeRun against an in-memory file system and checks what it returns, what it tells its
 * observer and what it leaves on the drive. A run tallies the roots of the file names in a
 * directory, then lists and moves the files of each qualifying root into a folder named after it;
 * a testing run only lists. Observers turn callbacks into one sequence of texts, so that the order
 * of plan, folder, move and line can be compared as a whole. Further tests inject failures at
 * single operations and push the root table and the counts past their limits.
 */
#include "core/organize_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/host_text.h"
#include "tests/support/memory_file_services.h"

namespace quillmoor {

namespace {

// Pads with zeros on the left: Number(7, 5) gives "00007". Taking the smaller of the two lengths
// keeps the padding at zero, not negative, when the digits are already wider than asked.
Text Number(int n, int width) {
  std::string digits = std::to_string(n);
  return FromHostBytes(std::string(width - std::min(width, static_cast<int>(digits.size())), '0') +
                       digits);
}

// Runs in the double, where any request can be made to fail.
class OrganizeRunOnMemory : public testing::Test {
 protected:
  OrganizeRunOnMemory() {
    files_.AddDrive(U'C', U"SYSTEM");
    files_.AddDirectory(U"C:\\other");
    files_.AddFile(U"C:\\PICS\\beach01.jpg", "b1");
    files_.AddFile(U"C:\\PICS\\beach02.jpg", "b2");
    files_.AddFile(U"C:\\PICS\\dog1.gif", "d1");
    // The run starts with another directory current, so the paths in the expected results cannot
    // come from where it happened to stand.
    files_.SetCurrentDirectory(U"C:\\other");
  }

  // Returns the move list as text. Messages pile up in messages_, and roots_ is the table the run
  // fills, so both outlive the call.
  Text Run(const Text& minimum, bool just_testing = false) {
    return OrganizeRun(files_, roots_, {U"c: [SYSTEM]", U"C:\\PICS", minimum, true, just_testing},
                       [this](RunMessage message) { messages_.push_back(message); });
  }

  MemoryFileServices files_;
  RootList roots_;
  std::vector<RunMessage> messages_;
};

TEST_F(OrganizeRunOnMemory, TestingModeOnlyLists) {
  // dog is missing because its single file is below the minimum of 2.
  EXPECT_EQ(Text(U"Beach01.jpg--> C:\\PICS\\Beach\r\nBeach02.jpg--> C:\\PICS\\Beach\r\n"),
            Run(U"2", true));
  EXPECT_TRUE(files_.DirectoriesMade().empty());
  EXPECT_TRUE(files_.MovesDone().empty());
  // The first listing gathers the roots, the second finds the files of Beach. A root below the
  // minimum costs no listing, so none appears for dog.
  EXPECT_EQ((std::vector<Text>{U"C:\\PICS\\*.*", U"C:\\PICS\\Beach*.*"}), files_.ListingsStarted());
}

TEST_F(OrganizeRunOnMemory, MovesTakeTheListedNameToTheCapitalizedOne) {
  (void)Run(U"2");
  EXPECT_EQ(std::vector<Text>{U"C:\\PICS\\Beach"}, files_.DirectoriesMade());
  // Each pair is source and target: the source keeps the spelling found on the drive, and only the
  // target is capitalized.
  EXPECT_EQ((std::vector<std::pair<Text, Text>>{
                {U"C:\\PICS\\beach01.jpg", U"C:\\PICS\\Beach\\Beach01.jpg"},
                {U"C:\\PICS\\beach02.jpg", U"C:\\PICS\\Beach\\Beach02.jpg"}}),
            files_.MovesDone());
}

TEST_F(OrganizeRunOnMemory, ARootBelowTheMinimumJoinsAFolderOfItsNameAlreadyThere) {
  files_.AddDirectory(U"C:\\PICS\\BEACH");
  files_.AddFile(U"C:\\PICS\\cat1.jpg", "c1");
  // With a minimum of 5, neither beach with two files nor cat or dog with one qualifies by count,
  // so a move can only come from joining_folders.
  RunChoices choices{U"c: [SYSTEM]", U"C:\\PICS", U"5", true, false};
  // BEACH matches the root beach despite its case, while Cat-old must not match cat: the whole
  // folder name counts, not its beginning.
  choices.joining_folders = {U"BEACH", U"Cat-old"};
  const Text move_list = OrganizeRun(files_, roots_, choices, nullptr);

  // Beach is there in another letter case; no folder of cat or dog is.
  EXPECT_EQ(Text(U"Beach01.jpg--> C:\\PICS\\Beach\r\nBeach02.jpg--> C:\\PICS\\Beach\r\n"),
            move_list);
  // The list spells the folder Beach, yet the file is found in the existing BEACH, so no second
  // folder was needed.
  EXPECT_EQ("b1", files_.Content(U"C:\\PICS\\BEACH\\Beach01.jpg").value_or("missing"));
  EXPECT_EQ("c1", files_.Content(U"C:\\PICS\\cat1.jpg").value_or("missing"));
  EXPECT_EQ("d1", files_.Content(U"C:\\PICS\\dog1.gif").value_or("missing"));
}

// What a real run tells its observer, in order, as one text per event.
class RecordingObserver : public RunObserver {
 public:
  void Planned(const RunPlan& plan) override {
    // The plan is handed over by reference, so it is copied to be compared after the run has
    // ended.
    plan_ = plan;
    events_.push_back("plan");
  }
  // Leaves no event, so the expected sequences name a folder only once it has been made.
  void MakingDirectory(std::size_t) override {}
  void MadeDirectory(std::size_t sub_directory) override {
    events_.push_back("made " + std::to_string(sub_directory));
  }
  // Records a move that the plan did not contain, with the folder index, the listed name and the
  // new name.
  void Unplanned(const PlannedMove& move) override {
    events_.push_back("unplanned " + std::to_string(move.sub_directory) + " " +
                      ToHostBytes(move.name) + " " + ToHostBytes(move.new_name));
  }
  // The index continues past the plan: with two planned moves, 0 and 1, an unplanned one is
  // reported as move 2.
  void Moved(std::size_t move, FsStatus result) override {
    events_.push_back("moved " + std::to_string(move) + (result == FsStatus::Ok ? "" : " failed"));
  }

  RunPlan plan_;
  std::vector<std::string> events_;
};

TEST(OrganizeRunObserved, ThePlanComesBeforeTheFirstChangeAndNamesEveryMove) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  for (const char32_t* name : {U"beach01.jpg", U"BEACH02.JPG", U"x#1.jpg", U"x-y1.jpg", U"x-y2.jpg",
                               U"dog1.gif", U"notes.txt"}) {
    files.AddFile(U"C:\\PICS\\" + Text(name), "");
  }
  // Because this folder exists, the expected events hold neither "made 0" nor "made 1", although
  // both of those plan entries are Beach.
  files.AddDirectory(U"C:\\PICS\\Beach");
  RootList roots;
  RecordingObserver observer;

  const RunOutcome outcome =
      OrganizeRun(files, roots, {U"c:", U"C:\\PICS", U"1", true, false}, nullptr, observer);

  // The roots beach and BEACH are tallied apart and both qualify; the first
  // takes both files. x-y1.jpg and x-y2.jpg belong to X as well as to X-y,
  // and go with X.
  const RunPlan expected{U"C:\\PICS",
                         {U"Beach", U"Beach", U"Dog", U"X", U"X-y"},
                         {{0, U"beach01.jpg", U"Beach01.jpg"},
                          {0, U"BEACH02.JPG", U"Beach02.jpg"},
                          {2, U"dog1.gif", U"Dog1.gif"},
                          {3, U"x#1.jpg", U"X#1.jpg"},
                          {3, U"x-y1.jpg", U"X-y1.jpg"},
                          {3, U"x-y2.jpg", U"X-y2.jpg"}}};
  EXPECT_EQ(expected, observer.plan_);
  // "made 4" comes last without a move after it: the folder X-y is still made, though X has
  // already taken its two files.
  EXPECT_EQ((std::vector<std::string>{"plan", "moved 0", "moved 1", "made 2", "moved 2", "made 3",
                                      "moved 3", "moved 4", "moved 5", "made 4"}),
            observer.events_);
  // Six files moved into three folders, Beach, Dog and X, with no failures and six lines. X-y
  // received nothing and is not counted.
  EXPECT_EQ((RunCounts{6, 3, 0, 6}), outcome.counts);
}

TEST(OrganizeRunObserved, AFileThatAnEarlierRootCouldNotTakeIsAnnouncedBeforeItMoves) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  files.AddFile(U"C:\\T\\x#1.jpg", "x1");
  files.AddFile(U"C:\\T\\x-y1.jpg", "xy");
  // Occupies the target of x-y1.jpg under X, so that move fails and the file is still there when
  // the root X-y has its turn.
  files.AddFile(U"C:\\T\\X\\X-y1.jpg", "in the way");
  RootList roots;
  RecordingObserver observer;

  const RunOutcome outcome =
      OrganizeRun(files, roots, {U"c:", U"C:\\T", U"1", true, false}, nullptr, observer);

  // The plan gave x-y1.jpg to X as move 1. Once that has failed, X-y picks it up, and since the
  // plan named no such move, Unplanned must come before "moved 2".
  EXPECT_EQ((std::vector<std::string>{"plan", "moved 0", "moved 1 failed", "made 1",
                                      "unplanned 1 x-y1.jpg X-y1.jpg", "moved 2"}),
            observer.events_);
  EXPECT_EQ("xy", files.Content(U"C:\\T\\X-y\\X-y1.jpg").value_or("missing"));
  // x-y1.jpg has two lines, and moved.
  EXPECT_EQ((RunCounts{2, 2, 0, 3}), outcome.counts);
}

// A file listed under several roots counts once, as moved when any of its
// lines took it; the lines are counted beside.
TEST(OrganizeRunObserved, CountsTellFilesFoldersFailuresAndLines) {
  const std::vector<const char32_t*> kTwoRoots = {U"beach1.jpg", U"beach2.jpg", U"dog1.gif",
                                                  U"dog2.gif"};
  // The roots Beach and beach list the three beach files each, and x-y1.jpg
  // is X's as well as X-y's.
  const std::vector<const char32_t*> kSharedFiles = {U"Beach01.jpg", U"beach02.jpg", U"beach03.jpg",
                                                     U"x#1.jpg", U"x-y1.jpg"};
  const struct {
    const char* what;
    // Only a reference is held, so the two name lists have to be declared before the table and
    // live as long as it does.
    const std::vector<const char32_t*>& names;
    const char32_t* minimum;
    bool just_testing;
    // The path whose moves fail. It may be a source file, which fails one move, or a target
    // folder, which fails each move into it.
    std::optional<Text> failing;
    // In the order files moved, folders, files failed, lines. "testing shared files" gives nine
    // lines: three for Beach, three for beach, two for X and one for X-y. Its folders are three,
    // since both beach roots share one.
    RunCounts counts;
  } kCases[] = {
      {"real", kTwoRoots, U"2", false, std::nullopt, {4, 2, 0, 4}},
      {"testing", kTwoRoots, U"2", true, std::nullopt, {4, 2, 0, 4}},
      {"one failed", kTwoRoots, U"2", false, U"C:\\PICS\\dog2.gif", {3, 2, 1, 4}},
      {"a whole folder failed", kTwoRoots, U"2", false, U"C:\\PICS\\Dog", {2, 1, 2, 4}},
      {"testing shared files", kSharedFiles, U"0", true, std::nullopt, {5, 3, 0, 9}},
      // The first root takes the files; the later ones find them gone.
      {"real shared files", kSharedFiles, U"0", false, std::nullopt, {5, 2, 0, 5}},
      // Neither X nor X-y can take it: one file, two lines.
      {"failing under two roots", kSharedFiles, U"0", false, U"C:\\PICS\\x-y1.jpg", {4, 2, 1, 6}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MemoryFileServices files;
    files.AddDrive(U'C', U"SYSTEM");
    for (const char32_t* name : c.names) files.AddFile(U"C:\\PICS\\" + Text(name), "");
    if (c.failing) files.FailOn(*c.failing, FsStatus::NoPermission, FsOperation::Move);
    RootList roots;
    RecordingObserver observer;

    const RunOutcome outcome = OrganizeRun(
        files, roots, {U"c:", U"C:\\PICS", c.minimum, true, c.just_testing}, nullptr, observer);

    EXPECT_EQ(c.counts, outcome.counts);
    // A testing run must leave the log empty, with no plan, folder or move reported, while a real
    // one must leave something in it.
    EXPECT_EQ(c.just_testing, observer.events_.empty());
  }
}

// Every failure leaves the files where they were, or moved whole, and the
// run goes on with the next step.
TEST(OrganizeRunFailures, AFailingStepIsSkippedAndNothingIsLost) {
  const Text kMoved = U"Beach01.jpg--> C:\\PICS\\Beach\r\nBeach02.jpg--> C:\\PICS\\Beach\r\n";
  const struct {
    const char* what;
    // Together with operation this picks one step to fail: C:\PICS\Beach can be refused when it is
    // made or later, when files are moved into it.
    Text path;
    FsStatus status;
    FsOperation operation;
    // The whole list expected. Failing to make the drive or directory current changes nothing in
    // it, whereas a failed listing leaves it empty. A refused folder still gives its files lines
    // with the reason, but an unreachable drive ends the list at once.
    Text moves;
  } kCases[] = {
      {"drive", U"C:\\", FsStatus::NotReady, FsOperation::MakeDriveCurrent, kMoved},
      {"directory", U"C:\\PICS", FsStatus::NotFound, FsOperation::MakeDirectoryCurrent, kMoved},
      {"listing", U"C:\\PICS", FsStatus::NotReady, FsOperation::StartListing, U""},
      {"next name", U"C:\\PICS", FsStatus::NotReady, FsOperation::NextName, U""},
      {"new directory refused", U"C:\\PICS\\Beach", FsStatus::NoPermission,
       FsOperation::MakeDirectory,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: no permission)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: no permission)\r\n"},
      {"new directory's name too long", U"C:\\PICS\\Beach", FsStatus::NameTooLong,
       FsOperation::MakeDirectory,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: the name is too long for the drive)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: the name is too long for the drive)\r\n"},
      {"new directory on a full disk", U"C:\\PICS\\Beach", FsStatus::DiskFull,
       FsOperation::MakeDirectory,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: the disk is full)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: the disk is full)\r\n"},
      {"disk full", U"C:\\PICS\\beach01.jpg", FsStatus::DiskFull, FsOperation::Move,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: the disk is full)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach\r\n"},
      {"permission", U"C:\\PICS\\Beach", FsStatus::NoPermission, FsOperation::Move,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: no permission)\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: no permission)\r\n"},
      {"gone", U"C:\\PICS\\beach02.jpg", FsStatus::NotFound, FsOperation::Move,
       U"Beach01.jpg--> C:\\PICS\\Beach\r\n"
       U"Beach02.jpg--> C:\\PICS\\Beach (not moved: the file is gone)\r\n"},
      // A drive that cannot be reached stops the run at the step that found it.
      {"drive gone at a move", U"C:\\PICS\\beach01.jpg", FsStatus::Unreachable, FsOperation::Move,
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: the drive cannot be reached)\r\n"},
      {"drive gone at the new directory", U"C:\\PICS\\Beach", FsStatus::Unreachable,
       FsOperation::MakeDirectory, U""},
      {"drive gone at the listing", U"C:\\PICS", FsStatus::Unreachable, FsOperation::StartListing,
       U""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MemoryFileServices files;
    files.AddDrive(U'C', U"SYSTEM");
    files.AddFile(U"C:\\PICS\\beach01.jpg", "b1");
    files.AddFile(U"C:\\PICS\\beach02.jpg", "b2");
    files.AddDirectory(U"C:\\other");
    files.SetCurrentDirectory(U"C:\\other");
    files.FailOn(c.path, c.status, c.operation);
    RootList roots;

    EXPECT_EQ(c.moves, OrganizeRun(files, roots, {U"c:", U"C:\\PICS", U"2", true, false}, nullptr));

    for (const char* name : {"beach01.jpg", "beach02.jpg"}) {
      // Wrapping the literal in std::string compares characters; two plain char pointers would
      // compare addresses.
      const std::string content = name == std::string("beach01.jpg") ? "b1" : "b2";
      const Text stayed = U"C:\\PICS\\" + FromHostBytes(name);
      Text moved = U"C:\\PICS\\Beach\\" + FromHostBytes(name);
      // Index 14 is the first letter after "C:\PICS\Beach\", which is 14 characters long, so
      // beach01.jpg becomes Beach01.jpg as the run names it.
      moved[14] = U'B';
      // Exactly one of the two places may hold the file: both would mean a leftover copy, neither
      // a loss.
      EXPECT_NE(files.Exists(stayed), files.Exists(moved)) << name;
      // Looks in the old place first, then the new one. "lost" matches neither content, so a
      // missing file fails here as well.
      EXPECT_EQ(content, files.Content(stayed).value_or(files.Content(moved).value_or("lost")));
    }
    // A step that fell back on a relative path after a failure would leave its folder or files
    // here.
    EXPECT_TRUE(files.Entries(U"C:\\other").empty()) << "made in the current directory";
  }
}

// Hears the lines too, each as one more event beside the moves.
class ListeningObserver : public RecordingObserver {
 public:
  // Adds to the inherited events_ instead of a log of its own, which makes the order of lines and
  // moves visible.
  void Listed(const MoveLine& line) override {
    lines_.push_back(line);
    events_.push_back("line " + ToHostBytes(line.name));
  }
  std::vector<MoveLine> lines_;
};

// Copies the lines out by index into a plain vector, so they can be compared with expected ones in
// a single check.
std::vector<MoveLine> Unpacked(const MoveList& lines) {
  std::vector<MoveLine> unpacked;
  for (std::size_t i = 0; i < lines.size(); ++i) unpacked.push_back(lines[i]);
  return unpacked;
}

// A window words the reasons itself, and a watcher sees each line as soon as
// its step has ended, before the next begins.
TEST(OrganizeRunFailures, EachLineSaysHowItsStepEndedAsSoonAsItEnds) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  for (const char32_t* name : {U"beach01.jpg", U"beach02.jpg", U"beach03.jpg"}) {
    files.AddFile(U"C:\\PICS\\" + Text(name), "");
  }
  // The first and third moves fail for different reasons around one that succeeds, so a status
  // carried over from an earlier step would show.
  files.FailOn(U"C:\\PICS\\beach01.jpg", FsStatus::DiskFull, FsOperation::Move);
  files.FailOn(U"C:\\PICS\\beach03.jpg", FsStatus::NoPermission, FsOperation::Move);
  RootList roots;
  ListeningObserver observer;

  const RunOutcome outcome =
      OrganizeRun(files, roots, {U"c:", U"C:\\PICS", U"2", true, false}, nullptr, observer);

  const Text sub = U"C:\\PICS\\Beach";
  const std::vector<MoveLine> expected{
      {U"beach01.jpg", U"Beach01.jpg", sub, StepEnd::NotMoved, FsStatus::DiskFull},
      {U"beach02.jpg", U"Beach02.jpg", sub, StepEnd::Moved, FsStatus::Ok},
      {U"beach03.jpg", U"Beach03.jpg", sub, StepEnd::NotMoved, FsStatus::NoPermission}};
  EXPECT_EQ(expected, Unpacked(outcome.lines));
  EXPECT_EQ(expected, observer.lines_);
  // Each line follows its own move directly. Lines gathered up and told at the end would hold the
  // same contents but fail here.
  EXPECT_EQ(
      (std::vector<std::string>{"plan", "made 0", "moved 0 failed", "line beach01.jpg", "moved 1",
                                "line beach02.jpg", "moved 2 failed", "line beach03.jpg"}),
      observer.events_);
}

TEST(OrganizeRunObserved, ATestingRunTellsOnlyItsLines) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  for (const char32_t* name : {U"sea1.jpg", U"sea2.jpg", U"cat1.jpg"}) {
    files.AddFile(U"C:\\PICS\\" + Text(name), "");
  }
  RootList roots;
  ListeningObserver observer;

  const RunOutcome outcome =
      OrganizeRun(files, roots, {U"c:", U"C:\\PICS", U"2", true, true}, nullptr, observer);

  // cat1.jpg has no line, as one file is below the minimum of 2.
  const std::vector<MoveLine> expected{
      {U"sea1.jpg", U"Sea1.jpg", U"C:\\PICS\\Sea", StepEnd::WouldMove},
      {U"sea2.jpg", U"Sea2.jpg", U"C:\\PICS\\Sea", StepEnd::WouldMove}};
  EXPECT_EQ(expected, observer.lines_);
  EXPECT_EQ(expected, Unpacked(outcome.lines));
  EXPECT_EQ((std::vector<std::string>{"line sea1.jpg", "line sea2.jpg"}), observer.events_);
}

// A caller that writes each line as it comes hears every line and count a
// keeping run gives, and the run holds none of them for its outcome.
TEST(OrganizeRunObserved, ARunThatOnlyTellsItsLinesKeepsNone) {
  for (const bool just_testing : {true, false}) {
    // Both arrays are indexed by the value of LinesKept, so its two enumerators must be 0 and 1.
    std::vector<MoveLine> told[2];
    RunCounts counts[2];
    for (const LinesKept kept : {LinesKept::Kept, LinesKept::OnlyTold}) {
      // Built anew for each pass, because a real run moves the files and the second pass would
      // otherwise find a changed directory.
      MemoryFileServices files;
      files.AddDrive(U'C', U"SYSTEM");
      for (const char32_t* name : {U"sea1.jpg", U"sea2.jpg", U"Sea3.jpg", U"cat1.jpg"}) {
        files.AddFile(U"C:\\PICS\\" + Text(name), "");
      }
      // Bound to Move, so it touches only the real run, where sea2.jpg still gets a line, one that
      // tells of the failure.
      files.FailOn(U"C:\\PICS\\sea2.jpg", FsStatus::DiskFull, FsOperation::Move);
      RootList roots;
      ListeningObserver observer;

      const RunOutcome outcome = OrganizeRun(
          files, roots, {U"c:", U"C:\\PICS", U"2", true, just_testing}, nullptr, observer, kept);

      const auto k = static_cast<std::size_t>(kept);
      told[k] = observer.lines_;
      counts[k] = outcome.counts;
      EXPECT_EQ(kept == LinesKept::Kept ? observer.lines_ : std::vector<MoveLine>{},
                Unpacked(outcome.lines));
    }
    // The root sea has two files and qualifies; its listing also takes in Sea3.jpg, whose own root
    // Sea has only one. cat1.jpg stays out, which leaves three lines.
    EXPECT_EQ(3U, told[0].size()) << "testing " << just_testing;
    EXPECT_EQ(told[0], told[1]) << "testing " << just_testing;
    EXPECT_EQ(counts[0], counts[1]) << "testing " << just_testing;
  }
}

TEST(OrganizeRunLimits, AFullRootListStillGathersEveryPosition) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  // 3001 roots made of letters only, so no root is a member of another, and
  // listed in the order of n.
  const auto root_of = [](int n) {
    Text letters;
    // Writes n in base 26 with the last digit first, inserting at the front: 0 gives "aaa" and 27
    // gives "abb". Three letters allow 17576 names, so none repeats here.
    for (int i = 0; i < 3; ++i, n /= 26) letters.insert(0, 1, static_cast<char32_t>(U'a' + n % 26));
    return U"r" + letters;
  };
  // The bound is inclusive, which makes one file more than the table has positions.
  for (int n = 0; n <= RootList::kSize; ++n) files.AddFile(U"C:\\R\\" + root_of(n) + U"1.jpg", "");
  RootList roots;

  // A minimum of 0 lets every stored root qualify, so the number of lines shows how many positions
  // were visited.
  const Text moves = OrganizeRun(files, roots, {U"c:", U"C:\\R", U"0", false, true}, nullptr);

  EXPECT_EQ(std::size_t{RootList::kSize}, std::count(moves.begin(), moves.end(), U'\n'));
  // Positions start at 1 while n starts at 0, so the last position holds the root of kSize - 1,
  // and that of kSize found no room.
  EXPECT_EQ(root_of(RootList::kSize - 1), roots.At(RootList::kSize));
  EXPECT_EQ(Text::npos, moves.find(root_of(RootList::kSize) + U"1.jpg"));
}

TEST(OrganizeRunLimits, ARootOfMoreThan32767FilesQualifiesByItsTrueCount) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  // Just above the largest signed 16-bit value. A count wrapped to 16 bits would be -32766, and
  // one capped at 32767 would miss the minimum of 32768.
  constexpr int kFiles = 32770;
  for (int n = 1; n <= kFiles; ++n) files.AddFile(U"C:\\BIG\\big" + Number(n, 5) + U".jpg", "");
  files.AddFile(U"C:\\BIG\\dog1.jpg", "");
  RootList roots;

  const Text moves = OrganizeRun(files, roots, {U"c:", U"C:\\BIG", U"32768", true, true}, nullptr);

  // The table keeps root and count in one text, here big followed by 32770.
  EXPECT_EQ(U"big32770", roots.At(1));
  EXPECT_EQ(std::size_t{kFiles}, std::count(moves.begin(), moves.end(), U'\n'));
  EXPECT_EQ(0u, moves.find(U"Big00001.jpg--> C:\\BIG\\Big\r\n"));
}

}  // namespace

}  // namespace quillmoor
