/*
 * Runs the organizer on a small seeded disk and checks that numbered files sharing a root end up
 * in a sub-directory named after it, with no file lost or replaced. A scenario seeds directories,
 * calls Run, and compares the move list, the root list or the disk with what it expects. Run hands
 * the organizer an observer that copies the plan and checks the disk as each move is told; the
 * totals are compared once the run ends. The world, the root list and the messages last for one
 * scenario and are shared by its runs, while each run gets a new observer.
 */
#pragma once

// Organizing runs over a seeded disk, as one type-parameterized suite so the
// same scenarios run on the in-memory double and on the real layer. Each
// implementation instantiates it with its ContractWorld (see
// file_services_contract.h):
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, OrganizeRunScenarios, testing::Types<Impl>);

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/dos_path.h"
#include "core/host_text.h"
#include "core/letter_case.h"
#include "core/organize_run.h"
#include "core/root_list.h"
#include "tests/support/file_services_contract.h"

namespace quillmoor {

// Scenarios reach these members through "this->", because the fixture is a base that depends on
// the type parameter and plain names would not be looked up in it.
template <class Impl>
class OrganizeRunScenarios : public testing::Test {
 protected:
  // Plants files (name => content) in a directory, made when missing.
  void Seed(const Text& directory, const std::map<Text, std::string>& files) {
    // Made even when there are no files, so that an empty map still leaves a directory to run on.
    // Seeding the same directory again adds to what it holds.
    world_.AddDirectory(directory);
    for (const auto& [name, content] : files) world_.AddFile(directory, name, content);
  }

  // Every scenario runs through the observed run, whose observer checks that
  // what it hears matches what happened on disk.
  Text Run(const Text& directory, const Text& minimum, bool upper_case = true,
           bool just_testing = false) {
    // The drive is the first two characters, "C:" of "C:\PICS", so the directory must be given
    // with its drive letter.
    const RunChoices choices{directory.substr(0, 2), directory, minimum, upper_case, just_testing};
    CheckingObserver observer(world_);
    const RunOutcome outcome = OrganizeRun(
        world_.Services(), roots_, choices,
        [this](RunMessage message) { messages_.push_back(message); }, observer);
    // A real run must tell its plan and a testing run must not, even when there is nothing to
    // move.
    EXPECT_EQ(!just_testing, observer.planned_);
    // Moves told as Ok must add up to the run's own count. A testing run must tell of no arrival,
    // whatever its count says.
    EXPECT_EQ(just_testing ? 0 : outcome.counts.moved, observer.arrived_);
    return MoveListText(outcome.lines);
  }

  // Hears a real run: the plan first, each move once by its number, and each
  // file that arrived found where its move says.
  class CheckingObserver : public RunObserver {
   public:
    explicit CheckingObserver(ContractWorld<Impl>& world) : world_(world) {}

    // Must come once and before any move is told. The plan is copied because later calls give only
    // numbers, which are looked up in it. The moves get a copy of their own, since Unplanned adds
    // to them.
    void Planned(const RunPlan& plan) override {
      EXPECT_FALSE(planned_);
      planned_ = true;
      plan_ = plan;
      moves_ = plan.moves;
    }
    void MakingDirectory(std::size_t sub_directory) override {
      ASSERT_LT(sub_directory, plan_.sub_directories.size());
    }
    void MadeDirectory(std::size_t sub_directory) override {
      // ASSERT leaves this function on failure, which keeps the index below within bounds; the run
      // itself goes on.
      ASSERT_LT(sub_directory, plan_.sub_directories.size());
      EXPECT_TRUE(
          world_.Exists(JoinDosPath(plan_.directory, plan_.sub_directories[sub_directory])));
    }
    void Unplanned(const PlannedMove& move) override {
      ASSERT_TRUE(planned_);
      // The extra move joins the copied ones, so that a later Moved with its number passes the
      // bound check and finds its names.
      moves_.Add(move.sub_directory, move.name, move.new_name);
    }
    void Moved(std::size_t move, FsStatus result) override {
      ASSERT_TRUE(planned_);
      ASSERT_LT(move, moves_.size());
      // A failed move uses up its number too: insert gives false when the same number is told
      // again, whatever the results were.
      EXPECT_TRUE(numbers_.insert(move).second) << "move " << move << " told twice";
      // Only a move that succeeded is looked for on disk. A refused one is checked by the
      // scenarios through the move list.
      if (result != FsStatus::Ok) return;
      ++arrived_;
      const PlannedMove done = moves_[move];
      const Text sub = JoinDosPath(plan_.directory, plan_.sub_directories[done.sub_directory]);
      // For beach01.jpg planned as Beach01.jpg in Beach, the new name must be found below the
      // sub-directory and the old one must be gone from the directory. Both are checked at the
      // time of the call, before later moves can hide a mistake.
      EXPECT_TRUE(FoundIgnoringCase(JoinDosPath(sub, done.new_name))) << ToHostBytes(done.new_name);
      EXPECT_FALSE(world_.Exists(JoinDosPath(plan_.directory, done.name)))
          << ToHostBytes(done.name);
    }

    bool planned_ = false;
    int arrived_ = 0;

   private:
    // A sub-directory that existed before the run may differ in letter case.
    bool FoundIgnoringCase(const Text& path) {
      // Splits "C:\PICS\Beach\Beach01.jpg" at its last two backslashes: the parent "C:\PICS", the
      // sub-directory "Beach" and the tail "\Beach01.jpg". The path therefore needs at least two
      // backslashes. For "D:\X\X1.jpg" the parent asked for is "D:", without a backslash.
      const std::size_t last = path.rfind(U'\\');
      const Text directory = path.substr(0, last);
      const std::size_t parent_end = directory.rfind(U'\\');
      for (const Text& sub : world_.Entries(directory.substr(0, parent_end))) {
        // Only the sub-directory is matched ignoring case; the path is rebuilt with its name as
        // stored and the file's name as planned. The search goes on after a match without the
        // file, since a disk may hold both "beach" and "Beach".
        if (SameIgnoringCase(sub, directory.substr(parent_end + 1)) &&
            world_.Content(directory.substr(0, parent_end + 1) + sub + path.substr(last))) {
          return true;
        }
      }
      return false;
    }

    // Not owned: the world must outlive the observer, which lives only as long as one call of Run.
    ContractWorld<Impl>& world_;
    RunPlan plan_;
    PlannedMoves moves_;
    // The numbers of the moves told so far, failed ones included.
    std::set<std::size_t> numbers_;
  };

  // Sorted by character code, so that expected lists do not depend on the listing order: capitals
  // come before small letters, and "-" before "." before digits.
  std::vector<Text> SortedEntries(const Text& directory) {
    std::vector<Text> entries = world_.Entries(directory);
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  // Every (path, content) of the files below a directory, hidden ones
  // included: what a run must keep, wherever it moves them.
  std::multiset<std::string> Contents(const Text& directory) {
    // Holds the bytes alone, without paths, so moving or renaming a file leaves it equal. As a
    // multiset it also notices a file that was doubled.
    std::multiset<std::string> contents;
    for (const Text& name : world_.Entries(directory)) {
      const Text path = directory + U"\\" + name;
      // An entry without content is taken for a directory and searched in turn. An empty file
      // still has content, the empty string, and is counted.
      if (const std::optional<std::string> content = world_.Content(path)) {
        contents.insert(*content);
      } else {
        const std::multiset<std::string> below = Contents(path);
        contents.insert(below.begin(), below.end());
      }
    }
    return contents;
  }

  ContractWorld<Impl> world_;
  // Filled by the run and read afterwards from place 1; an empty text there means no root was
  // found.
  RootList roots_;
  std::vector<RunMessage> messages_;
};

// Has to stand before the first scenario, as googletest collects the scenarios under this name.
TYPED_TEST_SUITE_P(OrganizeRunScenarios);

TYPED_TEST_P(OrganizeRunScenarios, TypicalRoadMovesTheBeachFilesIntoBeach) {
  this->Seed(U"C:\\PICS", {{U"beach01.jpg", "b1"},
                           {U"beach02.jpg", "b2"},
                           {U"beach03.jpg", "b3"},
                           {U"dog1.gif", "d1"}});

  const Text moves = this->Run(U"C:\\PICS", U"2");

  EXPECT_EQ(Text(U"Beach01.jpg--> C:\\PICS\\Beach\r\n"
                 U"Beach02.jpg--> C:\\PICS\\Beach\r\n"
                 U"Beach03.jpg--> C:\\PICS\\Beach\r\n"),
            moves);
  EXPECT_EQ((std::vector<Text>{U"Beach", U"dog1.gif"}), this->SortedEntries(U"C:\\PICS"));
  EXPECT_EQ((std::vector<Text>{U"Beach01.jpg", U"Beach02.jpg", U"Beach03.jpg"}),
            this->SortedEntries(U"C:\\PICS\\Beach"));
  // The fallback text makes a missing file fail the comparison instead of reading an empty
  // optional.
  EXPECT_EQ("b2", this->world_.Content(U"C:\\PICS\\Beach\\Beach02.jpg").value_or("missing"));
  // An entry is the root and its number of files, the number left off when it is one: three beach
  // files give "beach3", one dog file gives "dog". The root keeps its small letter here though the
  // sub-directory is named Beach.
  EXPECT_EQ(U"beach3", this->roots_.At(1));
  EXPECT_EQ(U"dog", this->roots_.At(2));
  EXPECT_TRUE(this->messages_.empty());
}

TYPED_TEST_P(OrganizeRunScenarios, TestingModeListsTheSameLinesAndTouchesNothing) {
  const std::map<Text, std::string> files = {
      {U"beach01.jpg", "b1"}, {U"beach02.jpg", "b2"}, {U"dog1.gif", "d1"}};
  this->Seed(U"C:\\PICS", files);

  const Text moves = this->Run(U"C:\\PICS", U"2", true, true);

  EXPECT_EQ(Text(U"Beach01.jpg--> C:\\PICS\\Beach\r\nBeach02.jpg--> C:\\PICS\\Beach\r\n"), moves);
  // The capitals shown in the move list must not reach the disk: the names are still the seeded
  // ones, and no Beach was made.
  EXPECT_EQ((std::vector<Text>{U"beach01.jpg", U"beach02.jpg", U"dog1.gif"}),
            this->SortedEntries(U"C:\\PICS"));
}

TYPED_TEST_P(OrganizeRunScenarios, NothingNumberedMeansNothingToDo) {
  for (const std::map<Text, std::string>& files :
       {std::map<Text, std::string>{}, {{U"beach.jpg", "b"}, {U"notes.txt", "n"}}}) {
    // The second round adds two files to the directory the first round left empty. An empty
    // minimum lets every root qualify, so the empty result comes from the names having no number.
    this->Seed(U"C:\\PICS", files);
    EXPECT_EQ(Text(), this->Run(U"C:\\PICS", U""));
    EXPECT_TRUE(this->roots_.At(1).empty());
    for (const Text& name : this->world_.Entries(U"C:\\PICS")) {
      EXPECT_TRUE(this->world_.Content(U"C:\\PICS\\" + name))
          << "made " << testing::PrintToString(name);
    }
  }
}

TYPED_TEST_P(OrganizeRunScenarios, MinimumDecidesWhichRootsQualify) {
  // The files are three of beach, two of cat and one of dog. "2.5" keeps only beach, as 3 reaches
  // it and 2 does not; "3 files" counts as 3. Empty, wordy and negative minimums let even the
  // single dog file qualify.
  const struct {
    Text minimum;
    std::vector<Text> sub_directories;
  } kCases[] = {
      {U"", {U"Beach", U"Cat", U"Dog"}},
      {U"abc", {U"Beach", U"Cat", U"Dog"}},
      {U"-1", {U"Beach", U"Cat", U"Dog"}},
      {U"1", {U"Beach", U"Cat", U"Dog"}},
      {U"2", {U"Beach", U"Cat"}},
      {U"2.5", {U"Beach"}},
      {U"3", {U"Beach"}},
      {U"3 files", {U"Beach"}},
      {U"4", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.minimum));
    // The loop variable is a reference into the array, so the subtraction gives the case's index:
    // C:\min0 to C:\min8. A directory for each case keeps earlier moves out of later counts.
    const Text directory = U"C:\\min" + FromHostBytes(std::to_string(&c - kCases));
    this->Seed(directory, {{U"beach1.jpg", "b1"},
                           {U"beach2.jpg", "b2"},
                           {U"beach3.jpg", "b3"},
                           {U"cat1.jpg", "c1"},
                           {U"cat2.jpg", "c2"},
                           {U"dog1.gif", "d1"}});
    (void)this->Run(directory, c.minimum);
    std::vector<Text> made;
    for (const Text& name : this->SortedEntries(directory)) {
      if (!this->world_.Content(directory + U"\\" + name)) made.push_back(name);
    }
    EXPECT_EQ(c.sub_directories, made);
  }
}

TYPED_TEST_P(OrganizeRunScenarios, AFileOfTheSameNameInTheSubDirectoryIsNeverReplaced) {
  this->Seed(U"C:\\PICS", {{U"beach01.jpg", "new"}, {U"beach02.jpg", "b2"}});
  // The file already there differs from the planned Beach01.jpg in case only, which must be enough
  // to refuse the move.
  this->Seed(U"C:\\PICS\\Beach", {{U"BEACH01.JPG", "earlier"}});

  const Text moves = this->Run(U"C:\\PICS", U"2");

  EXPECT_EQ(Text(U"Beach01.jpg--> C:\\PICS\\Beach (not moved: a file of that name is already "
                 U"there)\r\nBeach02.jpg--> C:\\PICS\\Beach\r\n"),
            moves);
  // The refused file keeps its old place and its small letter, although the move list shows it
  // capitalized. The refusal does not stop beach02.jpg from moving.
  EXPECT_EQ("new", this->world_.Content(U"C:\\PICS\\beach01.jpg").value_or("missing"));
  EXPECT_EQ("earlier", this->world_.Content(U"C:\\PICS\\Beach\\BEACH01.JPG").value_or("missing"));
  EXPECT_EQ("b2", this->world_.Content(U"C:\\PICS\\Beach\\Beach02.jpg").value_or("missing"));
}

TYPED_TEST_P(OrganizeRunScenarios, APlainFileInTheWayOfTheSubDirectoryKeepsEveryFile) {
  // The plain file has the very name the sub-directory would get, so the sub-directory cannot be
  // made and both moves must fail with a line of their own.
  this->Seed(U"C:\\PICS", {{U"beach01.jpg", "b1"}, {U"beach02.jpg", "b2"}, {U"Beach", "plain"}});

  const Text moves = this->Run(U"C:\\PICS", U"2");

  EXPECT_EQ(Text(U"Beach01.jpg--> C:\\PICS\\Beach (not moved: its folder is missing)\r\n"
                 U"Beach02.jpg--> C:\\PICS\\Beach (not moved: its folder is missing)\r\n"),
            moves);
  EXPECT_EQ("plain", this->world_.Content(U"C:\\PICS\\Beach").value_or("missing"));
  EXPECT_EQ("b1", this->world_.Content(U"C:\\PICS\\beach01.jpg").value_or("missing"));
  EXPECT_EQ("b2", this->world_.Content(U"C:\\PICS\\beach02.jpg").value_or("missing"));
}

TYPED_TEST_P(OrganizeRunScenarios, AnExistingSubDirectoryReceivesTheNewMembers) {
  this->Seed(U"C:\\PICS", {{U"beach03.jpg", "b3"}, {U"beach04.jpg", "b4"}});
  this->Seed(U"C:\\PICS\\beach", {{U"Beach01.jpg", "b1"}});

  const Text moves = this->Run(U"C:\\PICS", U"2");

  // The lines give the planned name Beach, while the files land in the existing "beach".
  EXPECT_EQ(Text(U"Beach03.jpg--> C:\\PICS\\Beach\r\nBeach04.jpg--> C:\\PICS\\Beach\r\n"), moves);
  EXPECT_EQ((std::vector<Text>{U"Beach01.jpg", U"Beach03.jpg", U"Beach04.jpg"}),
            this->SortedEntries(U"C:\\PICS\\beach"));
}

TYPED_TEST_P(OrganizeRunScenarios, AFileOfTwoRootsGoesWithTheFirstAndIsListedUnderBothWhenTesting) {
  // "x#1" is listed first, so the root x comes before x-y.
  const std::map<Text, std::string> files = {{U"x-y1.jpg", "xy"}, {U"x#1.jpg", "x1"}};
  this->Seed(U"C:\\T", files);
  // X-y1.jpg belongs to x, being followed by "-", and to its own root x-y. Testing moves nothing,
  // so it is still there to be listed the second time.
  EXPECT_EQ(Text(U"X#1.jpg--> C:\\T\\X\r\nX-y1.jpg--> C:\\T\\X\r\nX-y1.jpg--> C:\\T\\X-y\r\n"),
            this->Run(U"C:\\T", U"1", true, true));

  // Once moved into X, the file is no longer there for X-y, so that line is gone. The testing run
  // has to come first, as this one empties the directory.
  EXPECT_EQ(Text(U"X#1.jpg--> C:\\T\\X\r\nX-y1.jpg--> C:\\T\\X\r\n"), this->Run(U"C:\\T", U"1"));
  EXPECT_EQ((std::vector<Text>{U"X#1.jpg", U"X-y1.jpg"}), this->SortedEntries(U"C:\\T\\X"));
  EXPECT_TRUE(this->SortedEntries(U"C:\\T\\X-y").empty());
}

TYPED_TEST_P(OrganizeRunScenarios, RootsDifferingInCaseAreGatheredByTheFirstThatQualifies) {
  const std::map<Text, std::string> files = {
      {U"Beach01.jpg", "1"}, {U"beach02.jpg", "2"}, {U"beach03.jpg", "3"}};
  this->Seed(U"C:\\P2", files);
  this->Seed(U"C:\\P3", files);

  // Beach has one file and beach has two. Neither reaches 3 alone, and their files are not added
  // together to qualify.
  EXPECT_EQ(Text(), this->Run(U"C:\\P3", U"3"));
  EXPECT_EQ(3u, this->world_.Entries(U"C:\\P3").size());

  // With a minimum of 2 only beach qualifies, yet it gathers Beach01.jpg as well, since membership
  // ignores case. Capitals are off, so the sub-directory keeps the small letter of the root that
  // qualified.
  const Text moves = this->Run(U"C:\\P2", U"2", false);
  EXPECT_EQ(Text(U"Beach01.jpg--> C:\\P2\\beach\r\nbeach02.jpg--> C:\\P2\\beach\r\n"
                 U"beach03.jpg--> C:\\P2\\beach\r\n"),
            moves);
  EXPECT_EQ(U"Beach", this->roots_.At(1));
  EXPECT_EQ(U"beach2", this->roots_.At(2));
}

TYPED_TEST_P(OrganizeRunScenarios, MembershipIsTheCharacterAfterTheRoot) {
  this->Seed(U"C:\\PICS", {{U"beach01.jpg", "1"},
                           {U"beach02.jpg", "2"},
                           {U"beach.jpg", "b"},
                           {U"beach-sunset.jpg", "s"},
                           {U"beaches01.jpg", "es"},
                           {U"beach_01.jpg", "u"},
                           {U"BEACH03.JPG", "3"},
                           {U"beach04.txt", "t"}});

  (void)this->Run(U"C:\\PICS", U"2");

  // A digit, "." or "-" after the root makes a member, whatever the extension. Capitals also turn
  // the rest of the name small: BEACH03.JPG becomes Beach03.jpg.
  EXPECT_EQ((std::vector<Text>{U"Beach-sunset.jpg", U"Beach.jpg", U"Beach01.jpg", U"Beach02.jpg",
                               U"Beach03.jpg", U"Beach04.txt"}),
            this->SortedEntries(U"C:\\PICS\\Beach"));
  // "e" and "_" after the root do not make members. These two files have roots of their own with
  // one file each, below the minimum of 2, and keep their names because only moved files are
  // renamed.
  EXPECT_EQ((std::vector<Text>{U"Beach", U"beach_01.jpg", U"beaches01.jpg"}),
            this->SortedEntries(U"C:\\PICS"));
}

TYPED_TEST_P(OrganizeRunScenarios, ARootWithDotsGathersEveryMemberWhateverItsDots) {
  // Dots belong to the root up to the number: x.y1.jpg has the root x.y, and photo.2020._63425 has
  // photo.2020._ before its digits. In the last case a..b.c.d joins by the dot after a..b, while
  // a.b3.jpg has the different root a.b and stays.
  const struct {
    std::map<Text, std::string> files;
    Text minimum;
    Text sub_directory;
    std::vector<Text> moved;
  } kCases[] = {
      {{{U"x.y1.jpg", "1"}, {U"x.y2.jpg", "2"}, {U"x.y3", "3"}},
       U"2",
       U"X.y",
       {U"X.y1.jpg", U"X.y2.jpg", U"X.y3"}},
      {{{U"photo.2020._63425", "p"}}, U"0", U"Photo.2020._", {U"Photo.2020._63425"}},
      {{{U"a..b1.jpg", "1"}, {U"a..b2.gif", "2"}, {U"a..b.c.d", "3"}, {U"a.b3.jpg", "4"}},
       U"2",
       U"A..b",
       {U"A..b.c.d", U"A..b1.jpg", U"A..b2.gif"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.sub_directory));
    const Text directory = U"C:\\dots" + FromHostBytes(std::to_string(&c - kCases));
    this->Seed(directory, c.files);
    (void)this->Run(directory, c.minimum);
    EXPECT_EQ(c.moved, this->SortedEntries(directory + U"\\" + c.sub_directory));
  }
}

TYPED_TEST_P(OrganizeRunScenarios, HiddenFilesAndSubDirectoriesStayWhereTheyAre) {
  this->Seed(U"C:\\PICS", {{U"beach01.jpg", "1"}, {U".beach02.jpg", "hidden"}});
  this->world_.AddDirectory(U"C:\\PICS\\beach03");

  EXPECT_EQ(Text(U"Beach01.jpg--> C:\\PICS\\Beach\r\n"), this->Run(U"C:\\PICS", U"1"));
  EXPECT_EQ((std::vector<Text>{U".beach02.jpg", U"Beach", U"beach03"}),
            this->SortedEntries(U"C:\\PICS"));
  // No number follows the root, so only beach01.jpg was counted: neither the hidden file nor the
  // directory beach03 added to it.
  EXPECT_EQ(U"beach", this->roots_.At(1));
}

TYPED_TEST_P(OrganizeRunScenarios, AtADrivesRootPathsAreJoinedWithoutDoubling) {
  // This directory already ends in a backslash, unlike the others, so joining must give D:\X and
  // not a doubled backslash.
  this->Seed(U"D:\\", {{U"x1.jpg", "1"}, {U"x2.jpg", "2"}});

  EXPECT_EQ(Text(U"X1.jpg--> D:\\X\r\nX2.jpg--> D:\\X\r\n"), this->Run(U"D:\\", U"2"));
  EXPECT_EQ((std::vector<Text>{U"X1.jpg", U"X2.jpg"}), this->SortedEntries(U"D:\\X"));
}

TYPED_TEST_P(OrganizeRunScenarios, AMissingDirectoryCreatesNothingElsewhere) {
  this->Seed(U"C:\\other", {{U"beach01.jpg", "1"}});
  // A run that fell back to the current directory would find beach01.jpg here and, with a minimum
  // of 0, move it. The scenario shows nothing unless this step succeeds, hence ASSERT.
  ASSERT_EQ(FsStatus::Ok, this->world_.Services().MakeDirectoryCurrent(U"C:\\other"));

  EXPECT_EQ(Text(), this->Run(U"C:\\gone", U"0"));
  EXPECT_EQ(std::vector<Text>{U"beach01.jpg"}, this->SortedEntries(U"C:\\other"));
  EXPECT_FALSE(this->world_.Exists(U"C:\\gone"));
}

TYPED_TEST_P(OrganizeRunScenarios, WithoutCapitalsNamesKeepTheirCase) {
  this->Seed(U"C:\\PICS", {{U"BEACH01.JPG", "1"}, {U"BEACH02.jpg", "2"}});

  EXPECT_EQ(Text(U"BEACH01.JPG--> C:\\PICS\\BEACH\r\nBEACH02.jpg--> C:\\PICS\\BEACH\r\n"),
            this->Run(U"C:\\PICS", U"2", false));
  EXPECT_EQ((std::vector<Text>{U"BEACH01.JPG", U"BEACH02.jpg"}),
            this->SortedEntries(U"C:\\PICS\\BEACH"));
}

TYPED_TEST_P(OrganizeRunScenarios, ARealRunKeepsEveryFileExactlyOnce) {
  // Names that collide in many ways: shared roots in several cases, files of
  // two roots, names without numbers, a name the sub-directory already holds.
  std::map<Text, std::string> files;
  // Nine stems with five tails give 45 different names, some differing only in case, such as
  // a1.jpg and A1.jpg. Each file's content carries its own serial number, so a lost file cannot be
  // masked by another.
  const Text kStems[] = {U"a", U"A", U"a-b", U"ab", U"b", U"a_", U"a.", U"x y", U"é"};
  int serial = 0;
  for (const Text& stem : kStems) {
    for (const char32_t* tail : {U"1.jpg", U"02.gif", U".jpg", U"-3.txt", U"9"}) {
      files[stem + tail] = "file " + std::to_string(serial++);
    }
  }
  this->Seed(U"C:\\MIX", files);
  this->Seed(U"C:\\MIX\\A", {{U"A1.jpg", "already there"}});
  // Taken after both seedings, so that it includes the file already in the sub-directory:
  // replacing that one would show as a difference too.
  const std::multiset<std::string> before = this->Contents(U"C:\\MIX");

  const Text moves = this->Run(U"C:\\MIX", U"2");

  EXPECT_EQ(before, this->Contents(U"C:\\MIX"));
  // Makes sure the run really met a collision; without one, the equal contents would say little
  // about replacing files.
  EXPECT_NE(Text::npos,
            moves.find(U"A1.jpg--> C:\\MIX\\A (not moved: a file of that name is already there)"));
}

// Each scenario has to be named here as well as defined above: googletest instantiates only the
// registered ones and reports a defined one that was left out.
REGISTER_TYPED_TEST_SUITE_P(
    OrganizeRunScenarios, TypicalRoadMovesTheBeachFilesIntoBeach,
    TestingModeListsTheSameLinesAndTouchesNothing, NothingNumberedMeansNothingToDo,
    MinimumDecidesWhichRootsQualify, AFileOfTheSameNameInTheSubDirectoryIsNeverReplaced,
    APlainFileInTheWayOfTheSubDirectoryKeepsEveryFile, AnExistingSubDirectoryReceivesTheNewMembers,
    AFileOfTwoRootsGoesWithTheFirstAndIsListedUnderBothWhenTesting,
    RootsDifferingInCaseAreGatheredByTheFirstThatQualifies, MembershipIsTheCharacterAfterTheRoot,
    ARootWithDotsGathersEveryMemberWhateverItsDots, HiddenFilesAndSubDirectoriesStayWhereTheyAre,
    AtADrivesRootPathsAreJoinedWithoutDoubling, AMissingDirectoryCreatesNothingElsewhere,
    WithoutCapitalsNamesKeepTheirCase, ARealRunKeepsEveryFileExactlyOnce);

}  // namespace quillmoor
