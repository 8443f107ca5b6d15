/*
 * Calls a DriveServices as a program would and checks the answers against the disk, which it seeds
 * and inspects through world_ and not through the services under test. Many tests walk a table of
 * cases over one world, so a row may depend on what earlier rows did, and then compare exact
 * directory contents to catch a refused call that changed something. Listings are stateful: a
 * start call opens the one current listing and NextName takes names from it until it gives
 * nullopt. Calls that yield a value return a Result, read through ValueOf for the value and
 * through Status() or Error() for the failure.
 */
#pragma once

// The behaviour every implementation of DriveServices shares, as one
// type-parameterized suite, so the in-memory double cannot drift from the
// real drive-lettered layer. Where the two disagree, the real layer is right.
//
// To run it on an implementation Impl, specialize ContractWorld<Impl> and
// instantiate the suite in a test file:
//
//   template <>
//   class ContractWorld<Impl> {
//    public:
//     ContractWorld();  // a fresh world, as described below
//     DriveServices& Services();
//     void AddFile(const Text& directory, const Text& name, const std::string& content);
//     void AddDirectory(const Text& path);
//     void SetStamp(const Text& path, const FileStamp& stamp);
//     std::optional<FileStamp> Stamp(const Text& path);
//     std::optional<std::string> Content(const Text& path);
//     bool Exists(const Text& path);
//     std::vector<Text> Entries(const Text& directory);
//     std::string HostFolder(char32_t drive);
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, FileServicesContract, testing::Types<Impl>);
//
// A fresh world has the drives C: and D:, ready and with empty roots, and
// E:, which is not ready; C: is current and every drive's current directory
// is its root. The seeding and inspection functions work behind the
// services' back, on the disk as it is: paths are "X:\a\b" from a drive's
// root ("X:\" for the root itself) with every name exact, letter case
// included. AddFile takes the name apart from its directory so that a test
// can plant names that hold a backslash or a wildcard; it and AddDirectory
// make missing directories on the way. A name beginning with "." is hidden.
// Entries gives the names of a directory's files and sub-directories in any
// order, hidden ones included. HostFolder gives the host folder of a drive's
// root, in the host's bytes, as the services map it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/dos_path.h"
#include "core/drive_services.h"
#include "core/host_text.h"
#include "core/packed_texts.h"
#include "core/text.h"
#include "tests/support/file_stamp.h"
#include "tests/support/result_value.h"

namespace quillmoor {

// Declared without a body, so running the suite on an Impl that has no specialization fails to
// compile.
template <class Impl>
class ContractWorld;

// GoogleTest builds a new fixture for each test, so each one starts from its own world_ and
// nothing carries over between tests.
template <class Impl>
class FileServicesContract : public testing::Test {
 protected:
  DriveServices& Fs() { return world_.Services(); }

  // Takes every name left in the open listing.
  std::vector<Text> Drain() {
    std::vector<Text> names;
    // The loop tests the optional, not the text, so only nullopt ends it.
    while (const std::optional<Text> name = Fs().NextName()) {
      names.push_back(*name);
      // The limit is checked after the name is added, so an endless listing is cut off at 10001
      // names, and the comparison in the calling test then fails.
      if (names.size() > 10000) break;  // a listing that never ends must not hang the test
    }
    return names;
  }

  std::vector<Text> Listing(const Text& pattern) {
    // An EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot stand
    // in a function that returns one. After a failed start the drain still runs and gives an empty
    // list, as a failed start leaves no listing open.
    EXPECT_EQ(FsStatus::Ok, Fs().StartListing(pattern)) << testing::PrintToString(pattern);
    return Drain();
  }

  // Entries promises no order, so the names are sorted here by plain character value. That puts
  // capitals before small letters ("BEACH01.JPG" before "beach02.jpg") and differs from the order
  // in which the services list names. Expected values compared with this result must be written in
  // this order.
  std::vector<Text> SortedEntries(const Text& directory) {
    std::vector<Text> entries = world_.Entries(directory);
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  // C:\pics (with sub and a.txt), C:\other and D:\docs, with C:\pics current
  // on C: and D:\docs current on D:, C: the current drive.
  void SeedCurrentDirectories() {
    world_.AddDirectory(U"C:\\pics\\sub");
    world_.AddDirectory(U"C:\\other");
    world_.AddDirectory(U"D:\\docs");
    world_.AddFile(U"C:\\pics", U"a.txt", "a");
    // A failing ASSERT here leaves only this helper, not the test that called it.
    ASSERT_EQ(FsStatus::Ok, Fs().MakeDirectoryCurrent(U"C:\\pics"));
    // Setting the directory of D: must not make D: the current drive, so C: stays current after
    // this.
    ASSERT_EQ(FsStatus::Ok, Fs().MakeDirectoryCurrent(U"D:\\docs"));
  }

  ContractWorld<Impl> world_;
};

TYPED_TEST_SUITE_P(FileServicesContract);

// The first character picks the drive in either letter case. What follows the letter is not
// compared with anything, so "d: [ANYTHING]" and a path to a missing directory both choose D:.
TYPED_TEST_P(FileServicesContract, DriveIsChosenByTheLetterThatBeginsTheText) {
  const struct {
    Text text;
    FsStatus status;
    // The drive expected after this row, given the rows before it. The failing rows at the end
    // expect D because the row "d" left D: current and a refused change keeps the old drive.
    char32_t current_after;
  } kCases[] = {
      {U"d: [ANYTHING]", FsStatus::Ok, U'D'},
      {U"c:", FsStatus::Ok, U'C'},
      {U"D:\\docs\\not\\even\\there", FsStatus::Ok, U'D'},
      {U"d", FsStatus::Ok, U'D'},
      {U"q: [none]", FsStatus::NotFound, U'D'},
      {U"", FsStatus::NotFound, U'D'},
      {U"1:", FsStatus::NotFound, U'D'},
      {U"e: [ejected]", FsStatus::NotReady, U'D'},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(c.status, this->Fs().MakeDriveCurrent(c.text));
    EXPECT_EQ(c.current_after, this->Fs().CurrentDrive());
  }
}

TYPED_TEST_P(FileServicesContract, DriveThatIsNotReadyFailsEveryOperation) {
  // The file really exists, so its move to E: below can fail only because of the target drive.
  this->world_.AddFile(U"C:\\", U"a.txt", "keep me");
  DriveServices& fs = this->Fs();
  EXPECT_EQ(FsStatus::NotReady, fs.MakeDriveCurrent(U"e:"));
  EXPECT_EQ(U'C', fs.CurrentDrive());
  EXPECT_EQ(FsStatus::NotReady, fs.MakeDirectoryCurrent(U"E:\\"));
  EXPECT_EQ(FsStatus::NotReady, fs.StartListing(U"E:\\*.*"));
  // A start that failed leaves nothing to take.
  EXPECT_EQ(std::nullopt, fs.NextName());
  EXPECT_EQ(FsStatus::NotReady, fs.MakeDirectory(U"E:\\new"));
  EXPECT_EQ(FsStatus::NotReady, fs.Move(U"C:\\a.txt", U"E:\\a.txt"));
  // E:\b.txt was never seeded; the state of the drive is reported before the question of whether
  // the file exists.
  EXPECT_EQ(FsStatus::NotReady, fs.Move(U"E:\\b.txt", U"C:\\b.txt"));
  // The refused move to E: must leave its source in place with its content.
  EXPECT_EQ(std::optional<std::string>("keep me"), this->world_.Content(U"C:\\a.txt"));
  EXPECT_EQ(FsStatus::NotReady, fs.CurrentDirectoryOf(U"e:").Status());
  EXPECT_EQ(FsStatus::NotReady, fs.ResolveDirectory(U"E:\\").Status());
  EXPECT_EQ(FsStatus::NotReady, fs.ListSubdirectories(U"E:\\").Status());
  EXPECT_EQ(FsStatus::NotReady, fs.ListMatchingFiles(U"E:\\", U"*.*").Status());
}

TYPED_TEST_P(FileServicesContract, EachDriveKeepsItsOwnCurrentDirectory) {
  DriveServices& fs = this->Fs();
  // A new world has each current directory at its root. As with choosing a drive, the text after
  // the letter does not matter.
  EXPECT_EQ(std::optional<Text>(U"C:\\"), ValueOf(fs.CurrentDirectoryOf(U"c: [root]")));
  EXPECT_EQ(std::optional<Text>(U"D:\\"), ValueOf(fs.CurrentDirectoryOf(U"d:")));

  this->world_.AddDirectory(U"C:\\pics");
  this->world_.AddFile(U"C:\\pics", U"a.txt", "a");
  // AddFile makes D:\docs on the way, so the directory can be made current below.
  this->world_.AddFile(U"D:\\docs", U"x.txt", "x");
  ASSERT_EQ(FsStatus::Ok, fs.MakeDirectoryCurrent(U"D:\\docs"));
  // Changing the directory of D: changes neither the current drive nor, as the next line checks,
  // the directory of C:.
  EXPECT_EQ(U'C', fs.CurrentDrive());
  EXPECT_EQ(std::optional<Text>(U"C:\\"), ValueOf(fs.CurrentDirectoryOf(U"c:")));
  ASSERT_EQ(FsStatus::Ok, fs.MakeDirectoryCurrent(U"C:\\PICS"));
  // Asked for as C:\PICS, the directory is reported as C:\pics, the way the disk spells it.
  EXPECT_EQ(std::optional<Text>(U"C:\\pics"), ValueOf(fs.CurrentDirectoryOf(U"c:")));
  EXPECT_EQ(std::optional<Text>(U"D:\\docs"), ValueOf(fs.CurrentDirectoryOf(U"d:")));

  // A missing directory and a path that names a file are both NotFound, and both leave the
  // previous current directory in force.
  EXPECT_EQ(FsStatus::NotFound, fs.MakeDirectoryCurrent(U"C:\\nothere"));
  EXPECT_EQ(FsStatus::NotFound, fs.MakeDirectoryCurrent(U"C:\\pics\\a.txt"));
  EXPECT_EQ(std::optional<Text>(U"C:\\pics"), ValueOf(fs.CurrentDirectoryOf(U"c:")));

  // Bare names follow the current drive's current directory.
  ASSERT_EQ(FsStatus::Ok, fs.MakeDriveCurrent(U"d:"));
  // A pattern without a drive or directory is looked up in D:\docs, since D: is now the current
  // drive.
  EXPECT_EQ(std::vector<Text>{U"x.txt"}, this->Listing(U"*.*"));
  EXPECT_EQ(FsStatus::Ok, fs.MakeDirectory(U"new"));
  EXPECT_TRUE(this->world_.Exists(U"D:\\docs\\new"));
  // Coming back to C: finds C:\pics still current there; a change of drive does not reset it.
  ASSERT_EQ(FsStatus::Ok, fs.MakeDriveCurrent(U"c:"));
  EXPECT_EQ(std::vector<Text>{U"a.txt"}, this->Listing(U"*.*"));
}

// Covers full paths, paths relative to a drive's current directory, paths from the root, both
// separators, and "." and ".." steps. The answer is spelled as on the disk, whatever the letter
// case of the request.
TYPED_TEST_P(FileServicesContract, PathsResolveInEveryLetteredForm) {
  this->SeedCurrentDirectories();
  const struct {
    Text path;
    std::optional<Text> resolved;
    // Rows that resolve leave this out and get Ok.
    FsStatus status = FsStatus::Ok;
  } kCases[] = {
      {U"C:\\pics", U"C:\\pics"},
      {U"C:\\PICS\\Sub", U"C:\\pics\\sub"},
      {U"sub", U"C:\\pics\\sub"},
      {U"C:sub", U"C:\\pics\\sub"},
      {U"C:", U"C:\\pics"},
      {U"c:", U"C:\\pics"},
      {U"D:", U"D:\\docs"},
      {U"D:..", U"D:\\"},
      {U"\\other", U"C:\\other"},
      {U"/other/", U"C:\\other"},
      {U"C:/pics//sub\\", U"C:\\pics\\sub"},
      {U"C:\\", U"C:\\"},
      {U"\\", U"C:\\"},
      {U".", U"C:\\pics"},
      {U".\\sub\\.", U"C:\\pics\\sub"},
      {U"..", U"C:\\"},
      {U"..\\..\\..\\other", U"C:\\other"},
      {U"sub\\..\\..\\OTHER", U"C:\\other"},
      {U"nothere", std::nullopt, FsStatus::NotFound},
      {U"C:\\pics\\nothere", std::nullopt, FsStatus::NotFound},
      {U"D:sub", std::nullopt, FsStatus::NotFound},
      {U"C:\\pics\\a.txt", std::nullopt, FsStatus::NotFound},
      {U"Q:\\", std::nullopt, FsStatus::NotFound},
      {U"pi:cs", std::nullopt, FsStatus::BadName},
      {U"", std::nullopt, FsStatus::BadName},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.path));
    const Result<Text> resolved = this->Fs().ResolveDirectory(c.path);
    EXPECT_EQ(c.resolved, ValueOf(resolved));
    EXPECT_EQ(c.status, resolved.Status());
  }
  // Resolving only answers a question: the current drive and both current directories must be as
  // they were seeded.
  EXPECT_EQ(U'C', this->Fs().CurrentDrive());
  EXPECT_EQ(std::optional<Text>(U"C:\\pics"), ValueOf(this->Fs().CurrentDirectoryOf(U"c:")));
  EXPECT_EQ(std::optional<Text>(U"D:\\docs"), ValueOf(this->Fs().CurrentDirectoryOf(U"d:")));
  EXPECT_EQ(FsStatus::NotFound, this->Fs().CurrentDirectoryOf(U"q:").Status());
}

// MakeDirectory reads its path by the same rules as ResolveDirectory, except that the last name
// need not exist yet.
TYPED_TEST_P(FileServicesContract, DirectoriesAreMadeWherePathsPoint) {
  this->SeedCurrentDirectories();
  // Directories on the way are matched with letter case ignored, so "C:\PICS\SUB\new7" lands in
  // C:\pics\sub. A separator at the end is dropped. Each row makes a different name, so no row can
  // be refused because of an earlier one.
  const struct {
    Text path;
    Text made;
  } kCases[] = {
      {U"new1", U"C:\\pics\\new1"},
      {U"C:new2", U"C:\\pics\\new2"},
      {U"D:new3", U"D:\\docs\\new3"},
      {U"\\new4", U"C:\\new4"},
      {U"sub/new5", U"C:\\pics\\sub\\new5"},
      {U"..\\new6", U"C:\\new6"},
      {U"C:\\PICS\\SUB\\new7", U"C:\\pics\\sub\\new7"},
      {U"C:\\pics\\.\\new8\\", U"C:\\pics\\new8"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.path));
    EXPECT_EQ(FsStatus::Ok, this->Fs().MakeDirectory(c.path));
    // The world compares names exactly, so this also shows that the new directory stands inside
    // the existing ones and not in a second "PICS".
    EXPECT_TRUE(this->world_.Exists(c.made));
  }
}

// Fixes both what a listing contains and its order. Hidden names and directories are left out,
// even a directory named like a picture.
TYPED_TEST_P(FileServicesContract, ListingGivesPlainVisibleFilesInListingOrder) {
  for (const Text name : {U"b.jpg", U"B.JPG", U"a.jpg", U"A.jpg", U"a10.jpg", U"a2.jpg", U"_x.jpg",
                          U"Zed.jpg", U"Éb.jpg", U"éa.jpg", U".hidden.jpg"}) {
    this->world_.AddFile(U"C:\\pics", name, "x");
  }
  this->world_.AddDirectory(U"C:\\pics\\c.jpg");
  this->world_.AddDirectory(U"C:\\pics\\sub");
  // Names are ordered with letter case ignored, and where only case differs the capital comes
  // first: "A.jpg", then "a.jpg". Digits are compared one at a time, so "a10" comes before "a2"
  // because 1 is less than 2. The underscore comes before the letters, and accented letters come
  // after Z, where "éa" precedes "Éb" because a precedes b.
  const std::vector<Text> expected = {U"_x.jpg", U"A.jpg", U"a.jpg",   U"a10.jpg", U"a2.jpg",
                                      U"B.JPG",  U"b.jpg", U"Zed.jpg", U"éa.jpg",  U"Éb.jpg"};
  EXPECT_EQ(expected, this->Listing(U"C:\\pics\\*.*"));
  // The call that returns all names at once must agree with the step-by-step listing in content
  // and order.
  EXPECT_EQ(std::optional<std::vector<Text>>(expected),
            ValueOf(this->Fs().ListMatchingFiles(U"C:\\pics", U"*.*")));
}

// The host may hold such names, but no lettered path could refer to them, so listing one would
// hand the caller a name it could not use.
TYPED_TEST_P(FileServicesContract, NamesThatCannotExistOnALetteredDriveAreNeverListed) {
  // The last two rows are built by appending a character by number; 31 is the last control
  // character before the space at 32.
  const Text kBadNames[] = {
      U"a*b.jpg",
      U"a?b.jpg",
      U"a:b.jpg",
      U"a\\b.jpg",
      U"a\"b.jpg",
      U"a<b.jpg",
      U"a>b.jpg",
      U"a|b.jpg",
      U"a\tb.jpg",
      U"a\nb.jpg",
      Text(U"a") + char32_t{1} + U"b.jpg",
      Text(U"a") + char32_t{31} + U"b.jpg",
  };
  // AddFile takes the name apart from its directory, so even a name with a backslash reaches the
  // disk as one name.
  for (const Text& name : kBadNames) this->world_.AddFile(U"C:\\pics", name, "x");
  // A directory path cannot carry a separator or a colon inside a name.
  for (const Text name : {U"d*", U"d?", U"d|", U"d<", U"d\"", U"d\t"}) {
    this->world_.AddDirectory(U"C:\\pics\\" + Text(name));
  }
  // One good file and one good directory show that the bad names are skipped one by one and do not
  // spoil the whole listing.
  this->world_.AddFile(U"C:\\pics", U"ok.jpg", "x");
  this->world_.AddDirectory(U"C:\\pics\\okdir");
  EXPECT_EQ(std::vector<Text>{U"ok.jpg"}, this->Listing(U"C:\\pics\\*.*"));
  // The pattern is in capitals and the file in small letters; the bad names end in ".jpg" too, so
  // the extension alone would let them in.
  EXPECT_EQ(std::optional<std::vector<Text>>({U"ok.jpg"}),
            ValueOf(this->Fs().ListMatchingFiles(U"C:\\pics", U"*.JPG")));
  EXPECT_EQ(std::optional<std::vector<Text>>({U"okdir"}),
            ValueOf(this->Fs().ListSubdirectories(U"C:\\pics")));
}

// A pattern is compared with the whole file name. The directory part before it follows the usual
// path rules and holds no wildcards.
TYPED_TEST_P(FileServicesContract, WildcardsMatchWithLetterCaseIgnored) {
  for (const Text name : {U"beach", U"Beach01.JPG", U"beach02.jpg", U"beaches.txt", U"dog1.gif",
                          U"readme", U"x.tar.gz"}) {
    this->world_.AddFile(U"C:\\pics", name, "x");
  }
  this->world_.AddDirectory(U"C:\\pics\\sub");
  // Given in listing order: "beach" comes before the longer names that begin with it, and
  // "beach02.jpg" before "beaches.txt" because 0 comes before e.
  const std::vector<Text> kAll = {U"beach",    U"Beach01.JPG", U"beach02.jpg", U"beaches.txt",
                                  U"dog1.gif", U"readme",      U"x.tar.gz"};
  const struct {
    Text pattern;
    std::vector<Text> names;
  } kCases[] = {
      {U"C:\\pics\\*.*", kAll},
      {U"C:\\pics\\*", kAll},
      {U"C:/pics/BEACH*.*", {U"beach", U"Beach01.JPG", U"beach02.jpg", U"beaches.txt"}},
      {U"C:\\pics\\*.jpg", {U"Beach01.JPG", U"beach02.jpg"}},
      {U"C:\\pics\\beach0?.JPG", {U"Beach01.JPG", U"beach02.jpg"}},
      {U"C:\\pics\\*.gz", {U"x.tar.gz"}},
      {U"C:\\pics\\readme.*", {U"readme"}},
      {U"C:\\pics\\DOG1.GIF", {U"dog1.gif"}},
      {U"C:\\pics\\nothing*.*", {}},
      {U"C:\\pics\\sub\\..\\d*.*", {U"dog1.gif"}},
      {U"pics\\d*.*", {U"dog1.gif"}},
      {U"C:pics/r*", {U"readme"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.pattern));
    // The vectors are compared whole, so the order counts as well as the choice. A pattern that
    // matches nothing still starts with Ok and gives an empty list.
    EXPECT_EQ(c.names, this->Listing(c.pattern));
  }
}

// Appending "*.*" to a root must list each name that begins with the root, whether or not another
// dot follows. A dot inside the root itself stays an ordinary character.
TYPED_TEST_P(FileServicesContract, ARootFollowedByAnyExtensionListsEveryNameBeginningWithIt) {
  for (const Text name :
       {U"x.y1.jpg", U"X.Y2.JPG", U"x.y3", U"x.yz", U"x.z1", U"xy1.jpg", U"photo.2020._63425",
        U"photo.2020.jpg", U"a..b7", U"a..b.c.d", U"a.b1", U"ab1", U"ab.2.jpg", U"abc"}) {
    this->world_.AddFile(U"C:\\dots", name, "x");
  }
  // "x.y" becomes "x.y*.*" and takes "x.y3" and "x.yz", which have no second dot, but not
  // "xy1.jpg", which lacks the dot of the root. "ab." takes only "ab.2.jpg", while "ab" also takes
  // "ab1" and "abc". "a..b.c.d" comes before "a..b7" because the dot sorts before digits.
  const struct {
    Text root;
    std::vector<Text> names;
  } kCases[] = {
      {U"x.y", {U"x.y1.jpg", U"X.Y2.JPG", U"x.y3", U"x.yz"}},
      {U"X.", {U"x.y1.jpg", U"X.Y2.JPG", U"x.y3", U"x.yz", U"x.z1"}},
      {U"photo.2020._", {U"photo.2020._63425"}},
      {U"a..b", {U"a..b.c.d", U"a..b7"}},
      {U"ab", {U"ab.2.jpg", U"ab1", U"abc"}},
      {U"ab.", {U"ab.2.jpg"}},
      {U"xy", {U"xy1.jpg"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.root));
    EXPECT_EQ(c.names, this->Listing(U"C:\\dots\\" + c.root + U"*.*"));
  }
}

// The set of names is fixed when the listing starts. Files that leave or arrive while names are
// being taken neither end the listing, nor repeat a name, nor add one.
TYPED_TEST_P(FileServicesContract, ListingIsASnapshotTakenAtItsStart) {
  for (const Text name : {U"a.jpg", U"b.jpg", U"c.jpg"}) {
    this->world_.AddFile(U"C:\\pics", name, "x");
  }
  this->world_.AddDirectory(U"C:\\pics\\keep");
  ASSERT_EQ(FsStatus::Ok, this->Fs().StartListing(U"C:\\pics\\*.*"));
  std::vector<Text> given;
  while (const std::optional<Text> name = this->Fs().NextName()) {
    given.push_back(*name);
    // The run moves each file away as soon as it is given.
    EXPECT_EQ(FsStatus::Ok, this->Fs().Move(U"C:\\pics\\" + *name, U"C:\\pics\\keep\\" + *name));
    // Added after "a.jpg" was given, "aa.jpg" sorts between it and "b.jpg", so a listing that read
    // the disk as it went could give it next.
    if (given.size() == 1) this->world_.AddFile(U"C:\\pics", U"aa.jpg", "late");
    // Stops a listing that keeps finding new names; a correct one gives three.
    if (given.size() > 10) break;
  }
  EXPECT_EQ((std::vector<Text>{U"a.jpg", U"b.jpg", U"c.jpg"}), given);
  EXPECT_EQ((std::vector<Text>{U"a.jpg", U"b.jpg", U"c.jpg"}),
            this->SortedEntries(U"C:\\pics\\keep"));
  // The late file is still in the directory: it was left out of the listing, not lost.
  EXPECT_EQ((std::vector<Text>{U"aa.jpg", U"keep"}), this->SortedEntries(U"C:\\pics"));
}

// A run lists its directory in full, then again root by root as it moves:
// each listing again shows what the run itself did meanwhile.
TYPED_TEST_P(FileServicesContract, AListingAgainShowsTheChangesMadeThroughTheServices) {
  for (const Text name : {U"beach1.jpg", U"beach2.jpg", U"dog1.jpg"}) {
    this->world_.AddFile(U"C:\\pics", name, "x");
  }
  EXPECT_EQ((std::vector<Text>{U"beach1.jpg", U"beach2.jpg", U"dog1.jpg"}),
            this->Listing(U"C:\\pics\\*.*"));
  // Adds a directory whose name begins like two of the files, so the listings below must keep
  // leaving out directories while they pick up the changes.
  ASSERT_EQ(FsStatus::Ok, this->Fs().MakeDirectory(U"C:\\pics\\Beach"));
  ASSERT_EQ(FsStatus::Ok, this->Fs().Move(U"C:\\pics\\beach1.jpg", U"C:\\pics\\Beach\\B1.jpg"));
  // The same directory was listed in full above. The moved file must be gone from the new answer,
  // so names kept from the earlier listing cannot simply be given again.
  ASSERT_EQ(FsStatus::Ok, this->Fs().StartListingAgain(U"C:\\pics\\*.*"));
  EXPECT_EQ((std::vector<Text>{U"beach2.jpg", U"dog1.jpg"}), this->Drain());
  // This directory was made and filled through the services, and it must show the new name
  // "B1.jpg" given by the move.
  ASSERT_EQ(FsStatus::Ok, this->Fs().StartListingAgain(U"C:\\pics\\Beach\\*.*"));
  EXPECT_EQ(std::vector<Text>{U"B1.jpg"}, this->Drain());
  // Reverses the move, old name included, so that "beach1.jpg" has to reappear in a directory
  // already listed twice.
  ASSERT_EQ(FsStatus::Ok, this->Fs().PutBack(U"C:\\pics\\Beach\\B1.jpg", U"C:\\pics\\beach1.jpg"));
  ASSERT_EQ(FsStatus::Ok, this->Fs().StartListingAgain(U"C:\\pics\\BEACH*.*"));
  // The directory "Beach" fits the pattern too but is not a file, so only the two pictures are
  // given.
  EXPECT_EQ((std::vector<Text>{U"beach1.jpg", U"beach2.jpg"}), this->Drain());
  // Listing again fails as a first listing does, and leaves nothing to take.
  EXPECT_EQ(FsStatus::NotFound, this->Fs().StartListingAgain(U"C:\\nothere\\*.*"));
  EXPECT_EQ(std::nullopt, this->Fs().NextName());
}

TYPED_TEST_P(FileServicesContract, StartingAListingAbandonsTheOneBefore) {
  // With no listing ever started there is simply no name to give.
  EXPECT_EQ(std::nullopt, this->Fs().NextName());
  this->world_.AddFile(U"C:\\pics", U"a.jpg", "x");
  this->world_.AddFile(U"C:\\pics", U"b.jpg", "x");
  this->world_.AddFile(U"D:\\docs", U"x.txt", "x");
  ASSERT_EQ(FsStatus::Ok, this->Fs().StartListing(U"C:\\pics\\*.*"));
  EXPECT_EQ(std::optional<Text>(U"a.jpg"), this->Fs().NextName());
  // "b.jpg" was still waiting in the first listing; the result here must hold only what D:\docs
  // contains.
  EXPECT_EQ(std::vector<Text>{U"x.txt"}, this->Listing(U"D:\\docs\\*.*"));

  ASSERT_EQ(FsStatus::Ok, this->Fs().StartListing(U"C:\\pics\\*.*"));
  EXPECT_EQ(std::optional<Text>(U"a.jpg"), this->Fs().NextName());
  // A start that fails abandons the earlier listing as well. Without that, the next call would
  // give the "b.jpg" left over from C:\pics.
  EXPECT_EQ(FsStatus::NotFound, this->Fs().StartListing(U"C:\\nothere\\*.*"));
  EXPECT_EQ(std::nullopt, this->Fs().NextName());
}

// Lettered paths ignore case, so two names that differ only in case could not be told apart by
// them. Any entry in the way counts, be it a file or a directory.
TYPED_TEST_P(FileServicesContract, MakeDirectoryRefusesANameTakenInAnyCase) {
  this->world_.AddDirectory(U"C:\\pics\\Beach");
  this->world_.AddFile(U"C:\\pics", U"dog.jpg", "dog");
  // "DOG.JPG" is refused because of the file "dog.jpg". The last row is NotFound because its
  // parent is missing: MakeDirectory makes one level and not the directories on the way.
  const struct {
    Text path;
    FsStatus status;
  } kCases[] = {
      {U"C:\\pics\\Beach", FsStatus::AlreadyExists},
      {U"C:\\pics\\BEACH", FsStatus::AlreadyExists},
      {U"C:\\pics\\beach", FsStatus::AlreadyExists},
      {U"C:\\pics\\DOG.JPG", FsStatus::AlreadyExists},
      {U"C:\\nothere\\x", FsStatus::NotFound},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.path));
    EXPECT_EQ(c.status, this->Fs().MakeDirectory(c.path));
  }
  // None of the refused rows may have left a second spelling behind.
  EXPECT_EQ((std::vector<Text>{U"Beach", U"dog.jpg"}), this->SortedEntries(U"C:\\pics"));
  EXPECT_EQ(std::optional<std::string>("dog"), this->world_.Content(U"C:\\pics\\dog.jpg"));
  // Only the whole name counts: "Dog" is free although "dog.jpg" exists.
  EXPECT_EQ(FsStatus::Ok, this->Fs().MakeDirectory(U"C:\\pics\\Dog"));
  EXPECT_TRUE(this->world_.Exists(U"C:\\pics\\Dog"));
}

// A directory that still holds anything must survive with its contents, and a file is never
// removed by this call.
TYPED_TEST_P(FileServicesContract, RemoveDirectoryTakesOnlyAnEmptyDirectory) {
  this->world_.AddDirectory(U"C:\\pics\\Empty");
  this->world_.AddFile(U"C:\\pics\\Full", U"a.jpg", "a");
  // The only entry here is hidden. It is absent from listings but still makes the directory not
  // empty.
  this->world_.AddFile(U"C:\\pics\\Hidden", U".keep", "k");
  this->world_.AddDirectory(U"C:\\pics\\Nested\\inner");
  this->world_.AddFile(U"C:\\pics", U"plain", "p");
  // "EMPTY" finds "Empty", since letter case is ignored here too. A file at the path gives
  // NotFound, the same answer as for a missing name, because there is no directory of that name.
  const struct {
    Text path;
    FsStatus status;
  } kCases[] = {
      {U"C:\\pics\\EMPTY", FsStatus::Ok},        {U"C:\\pics\\Full", FsStatus::NotEmpty},
      {U"C:\\pics\\Hidden", FsStatus::NotEmpty}, {U"C:\\pics\\Nested", FsStatus::NotEmpty},
      {U"C:\\pics\\plain", FsStatus::NotFound},  {U"C:\\pics\\missing", FsStatus::NotFound},
      {U"C:\\nothere\\x", FsStatus::NotFound},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.path));
    EXPECT_EQ(c.status, this->Fs().RemoveDirectory(c.path));
  }
  // Only "Empty" is gone.
  EXPECT_EQ((std::vector<Text>{U"Full", U"Hidden", U"Nested", U"plain"}),
            this->SortedEntries(U"C:\\pics"));
  EXPECT_EQ(std::optional<std::string>("a"), this->world_.Content(U"C:\\pics\\Full\\a.jpg"));
}

// A move must bring content and stamp to the target unchanged and remove the source, within one
// drive and from one drive to another.
TYPED_TEST_P(FileServicesContract, MoveCarriesTheWholeFileAndLeavesNothingBehind) {
  // The length is given because the text holds a zero byte, at which the string would otherwise
  // end: 4 letters, 3 special bytes, a space, 5 letters, and the return and newline make 15. The
  // byte FF and the line ending would show a content treated as text.
  const std::string content("JPEG\0\xFF\x01 bytes\r\n", 15);
  const FileStamp stamp{1000000000, 0640};
  this->world_.AddDirectory(U"C:\\pics\\Beach");
  const struct {
    Text name;
    Text target_directory;
  } kCases[] = {
      {U"beach01.jpg", U"C:\\pics\\Beach"},
      {U"beach02.jpg", U"D:\\"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.target_directory));
    this->world_.AddFile(U"C:\\pics", c.name, content);
    // Set after the file is made and before it moves, so that the stamp found at the target can
    // only have come from the source.
    this->world_.SetStamp(U"C:\\pics\\" + c.name, stamp);
    Text new_name = c.name;
    // "beach01.jpg" becomes "Beach01.jpg": the target takes the new name as written, not the name
    // of the source.
    new_name.front() = U'B';
    // One target directory ends in a backslash ("D:\") and the other does not, so the join has to
    // add a separator only where one is needed.
    const Text target = JoinDosPath(c.target_directory, new_name);
    ASSERT_EQ(FsStatus::Ok, this->Fs().Move(U"C:\\pics\\" + c.name, target));
    EXPECT_EQ(std::optional<std::string>(content), this->world_.Content(target));
    EXPECT_EQ(std::optional<FileStamp>(stamp), this->world_.Stamp(target));
    EXPECT_FALSE(this->world_.Exists(U"C:\\pics\\" + c.name));
    // The target directory holds the one new file and nothing else, such as a partial copy.
    EXPECT_EQ(std::vector<Text>{new_name}, this->SortedEntries(c.target_directory));
  }
  EXPECT_EQ(std::vector<Text>{U"Beach"}, this->SortedEntries(U"C:\\pics"));
}

TYPED_TEST_P(FileServicesContract, MoveFindsSourceAndTargetIgnoringCase) {
  this->world_.AddFile(U"C:\\pics", U"beach01.jpg", "one");
  this->world_.AddDirectory(U"C:\\pics\\Beach");
  // The source and both directories are found although their case differs, and slashes work like
  // backslashes. Only the last name of the target is new, so it alone is taken as written: the
  // file becomes "Beach01.jpg".
  ASSERT_EQ(FsStatus::Ok, this->Fs().Move(U"C:\\PICS\\BEACH01.JPG", U"c:/pics/BEACH/Beach01.jpg"));
  EXPECT_EQ(std::vector<Text>{U"Beach01.jpg"}, this->SortedEntries(U"C:\\pics\\Beach"));
  EXPECT_EQ(std::optional<std::string>("one"),
            this->world_.Content(U"C:\\pics\\Beach\\Beach01.jpg"));
  EXPECT_EQ(std::vector<Text>{U"Beach"}, this->SortedEntries(U"C:\\pics"));
}

// A target name that is taken in any letter case refuses the move, and neither file may change.
TYPED_TEST_P(FileServicesContract, MoveNeverReplaces) {
  this->world_.AddFile(U"C:\\pics", U"beach01.jpg", "new");
  this->world_.AddFile(U"C:\\pics\\Beach", U"BEACH01.JPG", "old");
  // A directory with the name of the wanted file blocks the move as a file would.
  this->world_.AddDirectory(U"C:\\pics\\Beach\\beach02.jpg");
  this->world_.AddFile(U"C:\\pics", U"beach02.jpg", "two");
  // The last row asks for the file's own name in another case. The name counts as taken by the
  // file itself, so Move cannot be used to change only the case of a name.
  const struct {
    Text from;
    Text to;
  } kCases[] = {
      {U"C:\\pics\\beach01.jpg", U"C:\\pics\\Beach\\Beach01.jpg"},
      {U"C:\\pics\\beach01.jpg", U"C:\\pics\\Beach\\BEACH01.JPG"},
      {U"C:\\pics\\beach02.jpg", U"C:\\pics\\Beach\\beach02.jpg"},
      {U"C:\\pics\\beach01.jpg", U"C:\\pics\\Beach01.jpg"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.to));
    EXPECT_EQ(FsStatus::AlreadyExists, this->Fs().Move(c.from, c.to));
  }
  // The four refusals must leave each content where it was: a replaced target would show "new" in
  // place of "old".
  EXPECT_EQ(std::optional<std::string>("new"), this->world_.Content(U"C:\\pics\\beach01.jpg"));
  EXPECT_EQ(std::optional<std::string>("old"),
            this->world_.Content(U"C:\\pics\\Beach\\BEACH01.JPG"));
  EXPECT_EQ(std::optional<std::string>("two"), this->world_.Content(U"C:\\pics\\beach02.jpg"));
  EXPECT_EQ((std::vector<Text>{U"BEACH01.JPG", U"beach02.jpg"}),
            this->SortedEntries(U"C:\\pics\\Beach"));
  EXPECT_EQ((std::vector<Text>{U"Beach", U"beach01.jpg", U"beach02.jpg"}),
            this->SortedEntries(U"C:\\pics"));
}

// Before the GO, the file stood beside names that differ from its own only
// in letter case; putting it back must not be stopped by them.
TYPED_TEST_P(FileServicesContract, PutBackIsStoppedOnlyByTheExactName) {
  this->world_.AddFile(U"C:\\pics\\Ab", U"ab 4.gif", "back");
  this->world_.AddFile(U"C:\\pics\\Ab", U"R2d", "r");
  this->world_.AddFile(U"C:\\pics\\Ab", U"taken.jpg", "mine");
  // This file and the directory after it differ from the names to be put back only in letter case;
  // "taken.jpg" matches exactly. Move would refuse all three.
  this->world_.AddFile(U"C:\\pics", U"ab 4.GIF", "twin");
  this->world_.AddDirectory(U"C:\\pics\\R2D");
  this->world_.AddFile(U"C:\\pics", U"taken.jpg", "other");
  // The rows run in order, and "taken.jpg" serves twice: its refusal in the third row leaves it in
  // Ab for the last row. A missing source is NotFound, while a missing directory at the target is
  // NoTargetDirectory.
  const struct {
    Text from;
    Text to;
    FsStatus status;
  } kCases[] = {
      {U"C:\\pics\\Ab\\ab 4.gif", U"C:\\pics\\ab 4.gif", FsStatus::Ok},
      {U"C:\\pics\\Ab\\R2d", U"C:\\pics\\R2d", FsStatus::Ok},
      {U"C:\\pics\\Ab\\taken.jpg", U"C:\\pics\\taken.jpg", FsStatus::AlreadyExists},
      {U"C:\\pics\\Ab\\gone.jpg", U"C:\\pics\\gone.jpg", FsStatus::NotFound},
      {U"C:\\pics\\Ab\\taken.jpg", U"C:\\pics\\nothere\\taken.jpg", FsStatus::NoTargetDirectory},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.from));
    EXPECT_EQ(c.status, this->Fs().PutBack(c.from, c.to));
  }
  // Both spellings now stand side by side, each with its own content, so the returning file did
  // not overwrite its twin.
  EXPECT_EQ(std::optional<std::string>("back"), this->world_.Content(U"C:\\pics\\ab 4.gif"));
  EXPECT_EQ(std::optional<std::string>("twin"), this->world_.Content(U"C:\\pics\\ab 4.GIF"));
  EXPECT_EQ(std::optional<std::string>("r"), this->world_.Content(U"C:\\pics\\R2d"));
  EXPECT_EQ(std::optional<std::string>("other"), this->world_.Content(U"C:\\pics\\taken.jpg"));
  EXPECT_EQ(std::optional<std::string>("mine"), this->world_.Content(U"C:\\pics\\Ab\\taken.jpg"));
  EXPECT_EQ((std::vector<Text>{U"Ab", U"R2D", U"R2d", U"ab 4.GIF", U"ab 4.gif", U"taken.jpg"}),
            this->SortedEntries(U"C:\\pics"));
}

// Undo tells the layer first of the names it is about to put back, so a
// thousand of them. Whatever the layer makes of that, telling changes
// nothing, and each putting back answers as it would have: a name taken
// after the telling still stops its file.
TYPED_TEST_P(FileServicesContract, PutBacksAnswerAsBeforeOnceExpected) {
  constexpr int kFiles = 1000;
  // Builds the name from the number without padding, so 3 gives "b3.jpg".
  const auto name_of = [](int n) { return U"b" + FromHostBytes(std::to_string(n)) + U".jpg"; };
  PackedTexts names;
  for (int n = 0; n < kFiles; ++n) {
    this->world_.AddFile(U"C:\\pics\\B", name_of(n), "b");
    names.push_back(name_of(n));
  }
  // No file of this name exists, so the names announced may include one that cannot be put back.
  names.push_back(U"gone.jpg");
  // Sets up three kinds of occupied names before the telling: an exact file for 1, a file that
  // differs in case for 2, and a directory for 4.
  this->world_.AddFile(U"C:\\pics", U"b1.jpg", "before");
  this->world_.AddFile(U"C:\\pics", U"B2.JPG", "twin");
  this->world_.AddDirectory(U"C:\\pics\\b4.jpg");
  // The second directory and the third drive do not exist. Telling the layer about them must do no
  // harm and must not affect the answers for C:\pics.
  for (const Text& directory : {Text(U"C:\\pics"), Text(U"C:\\nowhere"), Text(U"Z:\\pics")}) {
    this->Fs().ExpectPutBacks(directory, names);
  }
  // The telling alone has created, moved and removed nothing.
  EXPECT_EQ((std::vector<Text>{U"B", U"B2.JPG", U"b1.jpg", U"b4.jpg"}),
            this->SortedEntries(U"C:\\pics"));
  // "b3.jpg" was free when the names were told and is taken now. An answer remembered from the
  // telling would be wrong for it.
  this->world_.AddFile(U"C:\\pics", U"b3.jpg", "after");
  for (int n = 0; n < kFiles; ++n) {
    // 1 and 4 were taken before the telling and 3 after it. 2 is not among them, because "B2.JPG"
    // is not the exact name "b2.jpg".
    const bool taken = n == 1 || n == 3 || n == 4;
    EXPECT_EQ(taken ? FsStatus::AlreadyExists : FsStatus::Ok,
              this->Fs().PutBack(U"C:\\pics\\B\\" + name_of(n), U"C:\\pics\\" + name_of(n)))
        << n;
  }
  EXPECT_EQ(std::optional<std::string>("before"), this->world_.Content(U"C:\\pics\\b1.jpg"));
  EXPECT_EQ(std::optional<std::string>("b"), this->world_.Content(U"C:\\pics\\b2.jpg"));
  EXPECT_EQ(std::optional<std::string>("twin"), this->world_.Content(U"C:\\pics\\B2.JPG"));
  EXPECT_EQ(std::optional<std::string>("after"), this->world_.Content(U"C:\\pics\\b3.jpg"));
  // The three refused files stay where they were; the other 997 have left.
  EXPECT_EQ((std::vector<Text>{U"b1.jpg", U"b3.jpg", U"b4.jpg"}),
            this->SortedEntries(U"C:\\pics\\B"));
}

// A run names one directory for thousands of moves, and a layer may parse
// its path once; each path's last name is still checked, a directory written
// otherwise is still found, and a missing file or directory is still missing.
TYPED_TEST_P(FileServicesContract, EachMoveChecksBothOfItsPaths) {
  this->world_.AddFile(U"C:\\pics", U"a.jpg", "a");
  this->world_.AddFile(U"C:\\pics", U"Plain", "not a directory");
  this->world_.AddDirectory(U"C:\\pics\\Beach");
  // "a*b.jpg" is really on the disk, so its refusal below comes from the name and not from a
  // missing file.
  for (const Text name : {U"b.jpg", U"c.jpg", U"x.jpg", U"a*b.jpg"}) {
    this->world_.AddFile(U"C:\\pics", name, "x");
  }
  this->world_.AddDirectory(U"C:\\pics\\sub");
  // The rows share one world and depend on their order: the last one moves the "x.jpg" that the
  // first one put in sub, and "b.jpg" is refused several times before it moves. A missing source
  // file or source directory is NotFound; a target directory that is missing, is a file or lies on
  // an unknown drive is NoTargetDirectory. A wildcard, a stray colon or a ".." as the last name is
  // BadName.
  const struct {
    Text from;
    Text to;
    FsStatus status;
  } kCases[] = {
      {U"C:\\pics\\x.jpg", U"C:\\pics\\sub\\x.jpg", FsStatus::Ok},
      {U"C:\\pics\\gone.jpg", U"C:\\pics\\Beach\\gone.jpg", FsStatus::NotFound},
      {U"C:\\nothere\\a.jpg", U"C:\\pics\\Beach\\a.jpg", FsStatus::NotFound},
      {U"C:\\pics\\a.jpg", U"C:\\pics\\Nothere\\a.jpg", FsStatus::NoTargetDirectory},
      {U"C:\\pics\\a.jpg", U"C:\\pics\\Plain\\a.jpg", FsStatus::NoTargetDirectory},
      {U"C:\\pics\\a.jpg", U"Q:\\a.jpg", FsStatus::NoTargetDirectory},
      {U"C:\\pics\\a*b.jpg", U"C:\\pics\\sub\\ab.jpg", FsStatus::BadName},
      {U"C:\\pics\\b.jpg", U"C:\\pics\\sub\\b?.jpg", FsStatus::BadName},
      {U"C:\\pics\\sub\\..", U"C:\\pics\\sub\\y.jpg", FsStatus::BadName},
      {U"C:\\pics\\b.jpg", U"C:\\pics\\sub\\b:.jpg", FsStatus::BadName},
      // A separator at the end leaves "sub" the last name: the directory.
      {U"C:\\pics\\b.jpg", U"C:\\pics\\sub\\", FsStatus::AlreadyExists},
      {U"C:\\pics\\b.jpg", U"C:\\pics\\sub\\b.jpg", FsStatus::Ok},
      {U"c:/PICS/c.jpg", U"C:\\pics\\sub\\..\\sub\\C.jpg", FsStatus::Ok},
      {U"C:\\pics\\sub\\x.jpg", U"C:\\pics\\x2.jpg", FsStatus::Ok},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
    EXPECT_EQ(c.status, this->Fs().Move(c.from, c.to));
  }
  EXPECT_EQ(std::optional<std::string>("a"), this->world_.Content(U"C:\\pics\\a.jpg"));
  EXPECT_EQ(std::optional<std::string>("not a directory"),
            this->world_.Content(U"C:\\pics\\Plain"));
  // The refused moves that pointed here left nothing, so Beach is still empty.
  EXPECT_EQ(std::vector<Text>{}, this->SortedEntries(U"C:\\pics\\Beach"));
  // "C.jpg" has the capital that its target asked for, and "x.jpg" is gone because the last row
  // moved it out again.
  EXPECT_EQ((std::vector<Text>{U"C.jpg", U"b.jpg"}), this->SortedEntries(U"C:\\pics\\sub"));
  EXPECT_EQ((std::vector<Text>{U"Beach", U"Plain", U"a*b.jpg", U"a.jpg", U"sub", U"x2.jpg"}),
            this->SortedEntries(U"C:\\pics"));
}

// When several entries fit a name and none fits it exactly, the services answer Ambiguous and do
// not pick one. An exact match wins even if others differ only in case.
TYPED_TEST_P(FileServicesContract, NameMatchingSeveralEntriesIgnoringCaseIsNotGuessed) {
  this->world_.AddFile(U"C:\\pics", U"beach01.jpg", "lower");
  this->world_.AddFile(U"C:\\pics", U"BEACH01.jpg", "upper");
  this->world_.AddDirectory(U"C:\\pics\\Beach");
  DriveServices& fs = this->Fs();
  // "Beach01.JPG" equals neither "beach01.jpg" nor "BEACH01.jpg" exactly, but fits both with case
  // ignored.
  EXPECT_EQ(FsStatus::Ambiguous,
            fs.Move(U"C:\\pics\\Beach01.JPG", U"C:\\pics\\Beach\\Beach01.jpg"));
  EXPECT_EQ(std::vector<Text>{}, this->SortedEntries(U"C:\\pics\\Beach"));
  EXPECT_EQ(std::optional<std::string>("lower"), this->world_.Content(U"C:\\pics\\beach01.jpg"));
  EXPECT_EQ(std::optional<std::string>("upper"), this->world_.Content(U"C:\\pics\\BEACH01.jpg"));
  // An exact match is no guess.
  EXPECT_EQ(FsStatus::Ok, fs.Move(U"C:\\pics\\BEACH01.jpg", U"C:\\pics\\Beach\\Beach01.jpg"));
  // The content tells which of the two files moved: it must be the one named exactly.
  EXPECT_EQ(std::optional<std::string>("upper"),
            this->world_.Content(U"C:\\pics\\Beach\\Beach01.jpg"));

  // The same doubt one level up: here two directories fit, so a path that passes through "twin"
  // cannot be followed.
  this->world_.AddFile(U"C:\\Twin", U"a.jpg", "a");
  this->world_.AddFile(U"C:\\TWIN", U"a.jpg", "A");
  EXPECT_EQ(FsStatus::Ambiguous, fs.MakeDirectoryCurrent(U"C:\\twin"));
  EXPECT_EQ(FsStatus::Ambiguous, fs.StartListing(U"C:\\twin\\*.*"));
  EXPECT_EQ(std::nullopt, fs.NextName());
  EXPECT_EQ(FsStatus::Ambiguous, fs.MakeDirectory(U"C:\\twin\\new"));
  // Each of the two directories holds an "a.jpg", so a layer that picked either one would move a
  // file here.
  EXPECT_EQ(FsStatus::Ambiguous, fs.Move(U"C:\\twin\\a.jpg", U"C:\\a.jpg"));
  EXPECT_EQ(FsStatus::Ambiguous, fs.ResolveDirectory(U"C:\\twin").Status());
  EXPECT_EQ(std::optional<std::string>("a"), this->world_.Content(U"C:\\Twin\\a.jpg"));
  EXPECT_EQ(std::optional<std::string>("A"), this->world_.Content(U"C:\\TWIN\\a.jpg"));
}

TYPED_TEST_P(FileServicesContract, NameThatIsNotValidUtf8IsListedAndMovesIntact) {
  // A lone byte E9 (é in Latin-1), kept as its escape character.
  const Text name = Text(U"caf") + char32_t{0xDCE9} + U".jpg";
  // The escape is 0xDC00 plus the byte, so 0xDCE9 stands for E9, and the layer has to turn it back
  // into that one byte when it names the file on the host.
  this->world_.AddFile(U"C:\\pics", name, "latin");
  this->world_.AddDirectory(U"C:\\pics\\Caf");
  EXPECT_EQ((std::vector<Text>{U"Caf", name}), this->SortedEntries(U"C:\\pics"));
  // The star has to match the escape character like any other.
  EXPECT_EQ(std::vector<Text>{name}, this->Listing(U"C:\\pics\\CAF*.*"));
  // The name is passed on as it was listed. Had the byte been replaced or dropped on the way, the
  // source would not be found, or the target would not have the name checked next.
  ASSERT_EQ(FsStatus::Ok, this->Fs().Move(U"C:\\pics\\" + name, U"C:\\pics\\Caf\\" + name));
  EXPECT_EQ(std::optional<std::string>("latin"), this->world_.Content(U"C:\\pics\\Caf\\" + name));
}

TYPED_TEST_P(FileServicesContract, DriveTextsNameEveryDriveInLetterOrder) {
  const std::vector<Text> texts = this->Fs().DriveTexts();
  // E: is among the three although it is not ready.
  ASSERT_EQ(3u, texts.size());
  const Text kStarts[] = {U"c: [", U"d: [", U"e: ["};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(testing::PrintToString(texts[i]));
    // Only the first four characters and the closing bracket are fixed; what stands between the
    // brackets is left to the implementation.
    EXPECT_EQ(kStarts[i], texts[i].substr(0, 4));
    EXPECT_EQ(U']', texts[i].back());
  }
}

// The mapping works on the names alone: none of the paths below has been made in this world.
TYPED_TEST_P(FileServicesContract, HostPathsAndDrivePathsMapOneIntoTheOther) {
  const std::string c = this->world_.HostFolder(U'C');
  // E: is not ready, yet it has a host folder and its paths are translated both ways.
  const std::string e = this->world_.HostFolder(U'E');
  // Names as written, whether anything is there or not, on a drive ready or
  // not.
  const struct {
    Text drive_path;
    std::string host_path;
  } kCases[] = {
      {U"C:\\", c},
      {U"C:\\pics\\Sub Dir", c + "/pics/Sub Dir"},
      {U"C:\\caf\u00e9", c + "/caf\xC3\xA9"},
      {U"E:\\x", e + "/x"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(testing::PrintToString(k.drive_path));
    EXPECT_EQ(std::optional<std::string>(k.host_path), ValueOf(this->Fs().HostPath(k.drive_path)));
    // Checked in both directions, so each row must come back exactly as it was written.
    EXPECT_EQ(std::optional<Text>(k.drive_path), ValueOf(this->Fs().DrivePathOfHost(k.host_path)));
  }
  // This holds in one direction only: repeated slashes and one at the end are dropped, so
  // translating the answer back would give "/pics" without them.
  EXPECT_EQ(std::optional<Text>(U"C:\\pics"), ValueOf(this->Fs().DrivePathOfHost(c + "//pics/")));
  // HostPath wants a full path from a drive's root, so one without a drive or without a leading
  // backslash is BadName, and so are "." and ".." steps. A well-formed path on an unknown drive is
  // NotFound.
  const struct {
    Text path;
    FsStatus status;
  } kNoHostPath[] = {
      {U"C:pics", FsStatus::BadName},   {U"\\pics", FsStatus::BadName},
      {U"Z:\\", FsStatus::NotFound},    {U"C:\\a\\..\\b", FsStatus::BadName},
      {U"C:\\.\\a", FsStatus::BadName},
  };
  for (const auto& k : kNoHostPath) {
    SCOPED_TRACE(testing::PrintToString(k.path));
    EXPECT_EQ(k.status, this->Fs().HostPath(k.path).Status());
  }
  // A relative host path has no place on any drive and is BadName, like a name that a lettered
  // path cannot hold. "/" is a proper path but lies under no drive's folder, so it is NotFound.
  const struct {
    std::string host;
    FsStatus status;
  } kNoDrivePath[] = {
      {"pics", FsStatus::BadName},
      {"/", FsStatus::NotFound},
      {c + "/a*b", FsStatus::BadName},
      {c + "/a/../b", FsStatus::BadName},
  };
  for (const auto& k : kNoDrivePath) {
    SCOPED_TRACE(k.host);
    EXPECT_EQ(k.status, this->Fs().DrivePathOfHost(k.host).Status());
  }
  // The program's own folder lies on none of the world's drives.
  EXPECT_EQ(FsStatus::NotFound, this->Fs().ProgramFolder().Status());
}

TYPED_TEST_P(FileServicesContract, ASmallPlainFileIsReadAtItsHostPathInTime) {
  this->world_.AddFile(U"C:\\pics", U"a.jpg", "jpeg");
  this->world_.AddDirectory(U"C:\\pics\\sub");
  const std::string pics = this->world_.HostFolder(U'C') + "/pics";
  // Read once, before any call: one minute ahead serves as a deadline that is not reached, and
  // this moment itself as one already reached.
  const auto now = std::chrono::steady_clock::now();
  const auto later = now + std::chrono::minutes(1);
  DriveServices& fs = this->Fs();
  // The content has 4 bytes and the limit is 4, so a file exactly as large as the limit is still
  // read. The empty braces pass a stop token that never asks to stop.
  EXPECT_EQ(std::optional<std::string>("jpeg"),
            ValueOf(fs.ReadSmallHostFile(pics + "/a.jpg", 4, later, {})));
  EXPECT_EQ(EFBIG, fs.ReadSmallHostFile(pics + "/a.jpg", 3, later, {}).Error());  // too large
  // Names are exact.
  EXPECT_EQ(FsStatus::NotFound, fs.ReadSmallHostFile(pics + "/A.JPG", 4, later, {}).Status());
  // A directory counts as no file here, just like a name that is missing.
  EXPECT_EQ(FsStatus::NotFound, fs.ReadSmallHostFile(pics + "/sub", 4, later, {}).Status());
  EXPECT_EQ(FsStatus::NotFound, fs.ReadSmallHostFile(pics + "/none.jpg", 4, later, {}).Status());
  // The steady clock never runs backwards, so by the time of the call this deadline has been
  // reached, and the read must give up even though the file is small and present.
  EXPECT_EQ(ETIMEDOUT, fs.ReadSmallHostFile(pics + "/a.jpg", 4, now, {}).Error());
  std::stop_source stopped;
  // Stopped before the call, and with the later deadline, so the answer can only be the
  // cancellation and not the timeout.
  stopped.request_stop();
  EXPECT_EQ(ECANCELED,
            fs.ReadSmallHostFile(pics + "/a.jpg", 4, later, stopped.get_token()).Error());
}

TYPED_TEST_P(FileServicesContract, ANamedFolderStandsForTheDirectoryItNames) {
  this->world_.AddFile(U"C:\\pics", U"a.txt", "a");
  // The host can hold this directory, but no lettered path can name it.
  this->world_.AddDirectory(U"C:\\d*");
  const std::string c = this->world_.HostFolder(U'C');
  // A text that begins with a drive letter is read as a lettered path, with case ignored; anything
  // else is a host path with exact names. So "c:\PICS" finds C:\pics, while "/PICS" under the host
  // folder finds nothing. NoSuchEntry means that the host has no such entry, and OnNoDrive that it
  // exists but has no lettered path: "/" lies outside the drives, and "d*" cannot be spelled on
  // one.
  const struct {
    std::string given;
    // May be set even when there is a problem: a host path to a file gives the folder of the file
    // together with NotADirectory. A caller has to look at both.
    std::optional<Text> directory;
    FolderProblem problem;
  } kCases[] = {
      {"c:\\PICS", U"C:\\pics", FolderProblem::None},
      {"C:", U"C:\\", FolderProblem::None},
      {"q:\\pics", std::nullopt, FolderProblem::NoSuchDrive},
      {"C:\\nothere", std::nullopt, FolderProblem::NoDirectory},
      {"C:\\pics\\a.txt", std::nullopt, FolderProblem::NoDirectory},
      {c + "/pics", U"C:\\pics", FolderProblem::None},
      {c + "//pics/", U"C:\\pics", FolderProblem::None},
      {c, U"C:\\", FolderProblem::None},
      // A file stands for its folder, for a caller that wants that.
      {c + "/pics/a.txt", U"C:\\pics", FolderProblem::NotADirectory},
      // Host names are exact.
      {c + "/PICS", std::nullopt, FolderProblem::NoSuchEntry},
      {c + "/nothere", std::nullopt, FolderProblem::NoSuchEntry},
      {"", std::nullopt, FolderProblem::NoSuchEntry},
      // Only A to Z make a drive letter: this is a host path, relative.
      {"\xC3\xA9:nothere", std::nullopt, FolderProblem::NoSuchEntry},
      {"/", std::nullopt, FolderProblem::OnNoDrive},
      {c + "/d*", std::nullopt, FolderProblem::OnNoDrive},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.given);
    const NamedFolder named = this->Fs().FolderNamed(k.given);
    EXPECT_EQ(k.directory, named.directory);
    EXPECT_EQ(k.problem, named.problem);
  }
}

TYPED_TEST_P(FileServicesContract, SubdirectoriesAreListedVisibleAndInOrder) {
  // ".git" is hidden and must not appear.
  for (const Text name : {U"b", U"A", U"_x", U".git", U"Éb", U"éa"}) {
    this->world_.AddDirectory(U"C:\\pics\\" + name);
  }
  this->world_.AddFile(U"C:\\pics", U"c.jpg", "c");
  // The order is that of file listings: underscore first, case ignored, accented letters last. The
  // file "c.jpg" is left out, and the directory is found although the path is in capitals.
  EXPECT_EQ(std::optional<std::vector<Text>>({U"_x", U"A", U"b", U"éa", U"Éb"}),
            ValueOf(this->Fs().ListSubdirectories(U"C:\\PICS")));
  EXPECT_EQ(std::optional<std::vector<Text>>({U"pics"}),
            ValueOf(this->Fs().ListSubdirectories(U"C:\\")));
  EXPECT_EQ(FsStatus::NotFound, this->Fs().ListSubdirectories(U"C:\\nothere").Status());
}

// The patterns between semicolons are alternatives: a file is listed if it fits at least one, and
// hidden files and directories stay out as in other listings.
TYPED_TEST_P(FileServicesContract, MatchingFilesFollowASemicolonPatternList) {
  for (const Text name : {U"a.gif", U"b.JPG", U"c.Jpg", U"d.jpeg", U"E.JPEG", U"notes.txt",
                          U"f.jpg.bak", U".h.jpg"}) {
    this->world_.AddFile(U"C:\\pics", name, "x");
  }
  this->world_.AddDirectory(U"C:\\pics\\x.jpg");
  // The space before "*.JPEG" is ignored. "b.JPG" fits both patterns of the second row but is
  // given once. "f.jpg.bak" does not fit "*.JPG", because the pattern has to reach the end of the
  // name. No match gives an empty list with success, unlike the missing directory below.
  const struct {
    Text patterns;
    std::vector<Text> names;
  } kCases[] = {
      {U"*.GIF;*.JPG; *.JPEG", {U"a.gif", U"b.JPG", U"c.Jpg", U"d.jpeg", U"E.JPEG"}},
      {U"*.JPG;b*.*", {U"b.JPG", U"c.Jpg"}},
      {U"*.txt", {U"notes.txt"}},
      {U"*.png", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.patterns));
    EXPECT_EQ(std::optional<std::vector<Text>>(c.names),
              ValueOf(this->Fs().ListMatchingFiles(U"C:\\pics", c.patterns)));
  }
  EXPECT_EQ(FsStatus::NotFound, this->Fs().ListMatchingFiles(U"C:\\nothere", U"*.*").Status());
}

TYPED_TEST_P(FileServicesContract, APathWhoseLastNameNamesNoEntryIsABadNameAndChangesNothing) {
  // This file and the directory "d*" exist, so the answer must be BadName for the way they are
  // spelled and not NotFound.
  this->world_.AddFile(U"C:\\pics", U"a*b.jpg", "starred");
  this->world_.AddFile(U"C:\\pics", U"a.jpg", "a");
  this->world_.AddDirectory(U"C:\\pics\\sub");
  this->world_.AddDirectory(U"C:\\d*");
  const struct {
    const char* request;
    // A plain function pointer is enough because the lambdas capture nothing; the services are
    // handed in when the row is run.
    FsStatus (*make)(DriveServices& fs);
  } kCases[] = {
      {"a move of a file whose name holds a wildcard",
       [](DriveServices& fs) { return fs.Move(U"C:\\pics\\a*b.jpg", U"C:\\pics\\sub\\ab.jpg"); }},
      {"a move to a name that holds a wildcard",
       [](DriveServices& fs) { return fs.Move(U"C:\\pics\\a.jpg", U"C:\\pics\\sub\\a?.jpg"); }},
      {"a move of a directory step",
       [](DriveServices& fs) { return fs.Move(U"C:\\pics\\sub\\..", U"C:\\x.jpg"); }},
      {"a move onto a root",
       [](DriveServices& fs) { return fs.Move(U"C:\\pics\\a.jpg", U"D:\\"); }},
      {"a root made anew", [](DriveServices& fs) { return fs.MakeDirectory(U"C:\\"); }},
      {"a directory whose name holds a wildcard",
       [](DriveServices& fs) { return fs.MakeDirectory(U"C:\\pics\\new*"); }},
      {"a current directory whose name holds a wildcard",
       [](DriveServices& fs) { return fs.MakeDirectoryCurrent(U"C:\\d*"); }},
      {"a listing whose pattern is a directory step",
       [](DriveServices& fs) { return fs.StartListing(U"C:\\pics\\sub\\.."); }},
      {"a root removed", [](DriveServices& fs) { return fs.RemoveDirectory(U"D:\\"); }},
      {"a directory whose name holds a wildcard removed",
       [](DriveServices& fs) { return fs.RemoveDirectory(U"C:\\d*"); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(FsStatus::BadName, c.make(this->Fs()));
  }
  // The refused listing has left nothing open.
  EXPECT_EQ(std::nullopt, this->Fs().NextName());
  // The refused "C:\d*" did not become the current directory.
  EXPECT_EQ(std::optional<Text>(U"C:\\"), ValueOf(this->Fs().CurrentDirectoryOf(U"c:")));
  EXPECT_EQ((std::vector<Text>{U"a*b.jpg", U"a.jpg", U"sub"}), this->SortedEntries(U"C:\\pics"));
  EXPECT_EQ(std::vector<Text>{}, this->SortedEntries(U"C:\\pics\\sub"));
  // The move onto the root of D: put nothing there, and the refused removal of that root did not
  // stop it from being read.
  EXPECT_EQ(std::vector<Text>{}, this->SortedEntries(U"D:\\"));
  EXPECT_EQ(std::optional<std::string>("starred"), this->world_.Content(U"C:\\pics\\a*b.jpg"));
  EXPECT_TRUE(this->world_.Exists(U"C:\\d*"));
  // Inside a directory's path ".." steps up, in a listing as anywhere.
  EXPECT_EQ(std::optional<std::vector<Text>>({U"a.jpg"}),
            ValueOf(this->Fs().ListMatchingFiles(U"C:\\pics\\sub\\..", U"*.*")));
  EXPECT_EQ(std::optional<std::vector<Text>>({U"sub"}),
            ValueOf(this->Fs().ListSubdirectories(U"C:\\pics\\sub\\..")));
}

// Each test must be named here as well as defined above. GoogleTest compares this list with the
// definitions and stops with an error if one is missing. The order need not be that of the
// definitions.
REGISTER_TYPED_TEST_SUITE_P(
    FileServicesContract, DriveIsChosenByTheLetterThatBeginsTheText,
    RemoveDirectoryTakesOnlyAnEmptyDirectory, DriveThatIsNotReadyFailsEveryOperation,
    EachDriveKeepsItsOwnCurrentDirectory, PathsResolveInEveryLetteredForm,
    DirectoriesAreMadeWherePathsPoint, ListingGivesPlainVisibleFilesInListingOrder,
    NamesThatCannotExistOnALetteredDriveAreNeverListed, WildcardsMatchWithLetterCaseIgnored,
    ARootFollowedByAnyExtensionListsEveryNameBeginningWithIt, ListingIsASnapshotTakenAtItsStart,
    StartingAListingAbandonsTheOneBefore, AListingAgainShowsTheChangesMadeThroughTheServices,
    MakeDirectoryRefusesANameTakenInAnyCase, MoveCarriesTheWholeFileAndLeavesNothingBehind,
    MoveFindsSourceAndTargetIgnoringCase, MoveNeverReplaces, PutBackIsStoppedOnlyByTheExactName,
    PutBacksAnswerAsBeforeOnceExpected, EachMoveChecksBothOfItsPaths,
    NameMatchingSeveralEntriesIgnoringCaseIsNotGuessed,
    NameThatIsNotValidUtf8IsListedAndMovesIntact, DriveTextsNameEveryDriveInLetterOrder,
    HostPathsAndDrivePathsMapOneIntoTheOther, ASmallPlainFileIsReadAtItsHostPathInTime,
    ANamedFolderStandsForTheDirectoryItNames, SubdirectoriesAreListedVisibleAndInOrder,
    MatchingFilesFollowASemicolonPatternList,
    APathWhoseLastNameNamesNoEntryIsABadNameAndChangesNothing);

}  // namespace quillmoor
