/*
 * Exercises a file layer that speaks in drive letters against real temporary folders on the host.
 * Most tests put files on disk directly with Plant, act through the layer alone or through a whole
 * OrganizeRun or UndoLastGo, and then compare the layer's answers with what the host shows. A
 * FailingSystemCalls object stands between layer and host in many of them: it counts calls, makes
 * chosen ones fail, or runs code just before one, which is how another program's interference is
 * staged. Such faults and hooks have to be set before the layer's call they are meant for, and
 * tests that check totals take a fresh counter or note the count beforehand.
 */
#include "platform/posix_file_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "core/go_recorder.h"
#include "core/host_text.h"
#include "core/organize_run.h"
#include "core/undo_go.h"
#include "platform/atomic_move.h"
#include "platform/layer_warnings.h"
#include "platform/posix_record_folder.h"
#include "tests/platform/failing_system_calls.h"
#include "tests/platform/temporary_drives.h"
#include "tests/support/result_value.h"

namespace quillmoor {

namespace {

class PosixLayer : public testing::Test {
 protected:
  // Lets a test reach the disk without passing through the layer under test, so a wrong answer
  // from the layer cannot hide itself.
  std::string Host(const Text& path) const { return drives_.HostPath(path); }

  // Writes straight to the host, so the layer gets no word of the new file and has to find it by
  // itself. The fatal assertion leaves Plant alone; the calling test goes on after it.
  void Plant(const Text& directory, const std::string& name, const std::string& content) {
    std::filesystem::create_directories(Host(directory));
    ASSERT_TRUE(WriteHostFile(Host(directory) + "/" + name, content));
  }

  // Drains one listing in the order the layer gives it. The status is checked with EXPECT because
  // a fatal gtest assertion cannot be used in a function that returns a value.
  std::vector<Text> Listing(const Text& pattern) {
    EXPECT_EQ(FsStatus::Ok, fs_.StartListing(pattern));
    std::vector<Text> names;
    while (const std::optional<Text> name = fs_.NextName()) names.push_back(*name);
    return names;
  }

  // The order of these three matters: fs_ is built from the drive table and calls_, so both must
  // be constructed before it and destroyed after it.
  TemporaryDrives drives_;
  FailingSystemCalls calls_;
  PosixFileServices fs_{drives_.Table(), calls_};
};

// A working directory that the test chooses, in place of the process's own.
class WorkingDirectoryAt : public SystemCalls {
 public:
  // Replaces one call; the others keep the behaviour inherited from SystemCalls, so the layer
  // still works on the real disk.
  explicit WorkingDirectoryAt(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> WorkingDirectory() override { return folder_; }

 private:
  std::string folder_;
};

TEST(PosixStart, CurrentPlaceStartsAtTheWorkingDirectoryAndIsNeverTheProcesssOwn) {
  TemporaryDrives drives;
  std::filesystem::create_directories(drives.FolderOfD() + "/Pics/2024");
  WorkingDirectoryAt calls(drives.FolderOfD() + "/Pics/2024");
  // Asked of the host's own calls, not the replaced ones, so it is the directory the process
  // really stands in. The same question after the changes of drive and directory must get the same
  // answer.
  const std::optional<std::string> process_before = HostSystemCalls().WorkingDirectory();

  PosixFileServices fs(drives.Table(), calls);
  EXPECT_EQ(U'D', fs.CurrentDrive());
  EXPECT_EQ(std::optional<Text>(U"D:\\Pics\\2024"), ValueOf(fs.CurrentDirectoryOf(U"d:")));
  EXPECT_EQ(std::optional<Text>(U"C:\\"), ValueOf(fs.CurrentDirectoryOf(U"c:")));
  // The folder is called Pics on disk; the other spelling must find it too.
  ASSERT_EQ(FsStatus::Ok, fs.MakeDirectoryCurrent(U"D:\\pics"));
  ASSERT_EQ(FsStatus::Ok, fs.MakeDriveCurrent(U"c:"));
  EXPECT_EQ(process_before, HostSystemCalls().WorkingDirectory());

  // A working directory on no drive of the table leaves the first drive's root.
  WorkingDirectoryAt elsewhere("/proc");
  PosixFileServices outside(drives.Table(), elsewhere);
  EXPECT_EQ(U'C', outside.CurrentDrive());
  EXPECT_EQ(std::optional<Text>(U"C:\\"), ValueOf(outside.CurrentDirectoryOf(U"c:")));
}

TEST(PosixStart, ProgramFolderIsTheExecutablesFolderInDriveForm) {
  // On Linux this link leads to the running executable, here the test program itself.
  const Result<std::string> program = HostSystemCalls().ReadLink("/proc/self/exe");
  ASSERT_TRUE(program.Ok());
  const std::filesystem::path folder = std::filesystem::path(*program).parent_path();
  // Two drives hold the program, and the deeper one must be chosen. For a program /build/bin/t the
  // folder is /build/bin, P: stands for /build, and the expected text is P:\bin, not C:\build\bin.
  PosixFileServices fs(DrivesFromFolders({{U'C', "/"}, {U'P', folder.parent_path().string()}}));
  EXPECT_EQ(std::optional<Text>(U"P:\\" + FromHostBytes(folder.filename().string())),
            ValueOf(fs.ProgramFolder()));
}

TEST(PosixStart, TheMachinesDrivesBeginWithTheRootAsC) {
  PosixFileServices fs;
  const std::vector<Text> texts = fs.DriveTexts();
  // Fatal, because front() of an empty vector is undefined.
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(U"c: [root]", texts.front());
  EXPECT_EQ(std::optional<Text>(U"C:\\"), ValueOf(fs.ResolveDirectory(U"C:\\")));
}

TEST_F(PosixLayer, SymbolicLinksAreNeitherEnteredNorListedNorMoved) {
  TemporaryFolder outside;
  Plant(U"C:\\pics", "beach01.jpg", "one");
  Plant(U"C:\\pics", "beach02.jpg", "two");
  // The link bears the name a run would give the sub-directory for the beach files, and it leads
  // out of the drives altogether.
  ASSERT_EQ(0, ::symlink(outside.Path().c_str(), (Host(U"C:\\pics") + "/Beach").c_str()));
  // A relative target is resolved from the link's own folder, so this link leads to a real
  // picture. A layer that followed links would list three files instead of two.
  ASSERT_EQ(0, ::symlink("beach01.jpg", (Host(U"C:\\pics") + "/beach03.jpg").c_str()));

  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ((std::vector<Text>{U"beach01.jpg", U"beach02.jpg"}), Listing(U"C:\\pics\\*.*"));
  EXPECT_EQ(std::optional<std::vector<Text>>(std::vector<Text>{}),
            ValueOf(fs_.ListSubdirectories(U"C:\\pics")));
  EXPECT_EQ(FsStatus::NotFound, fs_.MakeDirectoryCurrent(U"C:\\pics\\Beach"));
  // Though the link cannot be entered, it still occupies its name, in whatever letter case that is
  // asked for.
  EXPECT_EQ(FsStatus::AlreadyExists, fs_.MakeDirectory(U"C:\\pics\\BEACH"));
  EXPECT_EQ(FsStatus::NoTargetDirectory,
            fs_.Move(U"C:\\pics\\beach01.jpg", U"C:\\pics\\Beach\\Beach01.jpg"));
  EXPECT_EQ(FsStatus::NotFound, fs_.Move(U"C:\\pics\\beach03.jpg", U"C:\\beach03.jpg"));

  // A link planted where the run's sub-directory goes carries nothing away.
  RootList roots;
  const Text moves =
      OrganizeRun(fs_, roots, {U"c:", U"C:\\pics", U"2", true, false}, [](RunMessage) {});
  // Only the beginning of the refusal is compared, so the reason that follows it may be worded
  // freely.
  EXPECT_NE(Text::npos, moves.find(U"Beach01.jpg--> C:\\pics\\Beach (not moved"));
  EXPECT_TRUE(HostEntries(outside.Path()).empty());
  EXPECT_EQ(std::optional<std::string>("one"), ReadHostFile(Host(U"C:\\pics\\beach01.jpg")));
  EXPECT_EQ(std::optional<std::string>("two"), ReadHostFile(Host(U"C:\\pics\\beach02.jpg")));
}

TEST_F(PosixLayer, NamesAreShownAsTheyStandOnDisk) {
  std::filesystem::create_directories(Host(U"C:\\Pictures\\Summer 2024"));
  Plant(U"C:\\Pictures", "Beach01.JPG", "b");
  // Wrong letter case, forward slashes and a trailing slash in one path; the answers below must
  // still come back with backslashes and the spelling on disk.
  ASSERT_EQ(FsStatus::Ok, fs_.MakeDirectoryCurrent(U"c:/PICTURES/summer 2024/"));
  EXPECT_EQ(std::optional<Text>(U"C:\\Pictures\\Summer 2024"),
            ValueOf(fs_.CurrentDirectoryOf(U"c:")));
  EXPECT_EQ(std::optional<Text>(U"C:\\Pictures"), ValueOf(fs_.ResolveDirectory(U"..")));
  // A pattern without wildcards, relative to the current directory: it climbs from Summer 2024 to
  // Pictures and yields the name as stored, not as typed.
  EXPECT_EQ(std::vector<Text>{U"Beach01.JPG"}, Listing(U"..\\beach01.jpg"));

  // The current directory taken away behind the layer's back: its drive's
  // root stands in.
  std::filesystem::remove(Host(U"C:\\Pictures\\Summer 2024"));
  EXPECT_EQ(std::optional<Text>(U"C:\\"), ValueOf(fs_.CurrentDirectoryOf(U"c:")));
}

// A listing's directory is parsed once for the listings after it: each
// pattern is answered as a first look would answer it.
TEST_F(PosixLayer, AListingOfAKnownDirectoryAnswersAsAFirstListingDoes) {
  Plant(U"C:\\Pics", "a1.jpg", "a");
  Plant(U"C:\\Pics", "b1.png", "b");
  // The last three patterns are refused for their form: a colon within the name part, and the two
  // dot names. They must give BadName, which differs from a listing that is Ok but empty.
  const struct {
    Text pattern;
    FsStatus status;
    std::vector<Text> names;
  } kCases[] = {
      {U"C:\\Pics\\*.jpg", FsStatus::Ok, {U"a1.jpg"}},
      {U"C:\\PICS\\*.*", FsStatus::Ok, {U"a1.jpg", U"b1.png"}},
      {U"C:\\Pics\\b*", FsStatus::Ok, {U"b1.png"}},
      {U"C:\\Pics\\a:b*", FsStatus::BadName, {}},
      {U"C:\\Pics\\..", FsStatus::BadName, {}},
      {U"C:\\Pics\\.", FsStatus::BadName, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToHostBytes(c.pattern));
    // Both rounds use a new layer, so the first round really meets the directory for the first
    // time, whatever the earlier cases listed.
    for (const bool known : {false, true}) {
      PosixFileServices fs(drives_.Table());
      if (known) {
        // This listing is left undrained on purpose of the check below: the next StartListing must
        // replace it. With b*, for instance, a1.jpg from here may not turn up among the names, and
        // after a BadName nothing may.
        ASSERT_EQ(FsStatus::Ok, fs.StartListing(U"C:\\Pics\\*.*"));
      }
      ASSERT_EQ(c.status, fs.StartListing(c.pattern)) << (known ? "known" : "first");
      std::vector<Text> names;
      while (const std::optional<Text> name = fs.NextName()) names.push_back(*name);
      EXPECT_EQ(c.names, names);
    }
  }
}

TEST_F(PosixLayer, ChangesByAnotherProgramShowAtTheNextListing) {
  Plant(U"C:\\pics", "a.jpg", "a");
  EXPECT_EQ(std::vector<Text>{U"a.jpg"}, Listing(U"C:\\pics\\*.*"));
  // Noted after the first listing, so the comparison below covers the second one alone.
  const int reads = calls_.Seen(Call::ReadDirectory);
  EXPECT_EQ(std::vector<Text>{U"a.jpg"}, Listing(U"C:\\pics\\*.*"));
  EXPECT_EQ(reads, calls_.Seen(Call::ReadDirectory)) << "an unchanged directory was read again";

  // Adding or removing an entry alters the directory itself, so the names remembered from before
  // no longer hold. The three changes that follow are each looked for through a different listing
  // call.
  Plant(U"C:\\pics", "b.jpg", "b");
  EXPECT_EQ((std::vector<Text>{U"a.jpg", U"b.jpg"}), Listing(U"C:\\pics\\*.*"));
  std::filesystem::remove(Host(U"C:\\pics\\a.jpg"));
  EXPECT_EQ(std::optional<std::vector<Text>>({U"b.jpg"}),
            ValueOf(fs_.ListMatchingFiles(U"C:\\pics", U"*.JPG")));
  std::filesystem::create_directory(Host(U"C:\\pics\\new"));
  EXPECT_EQ(std::optional<std::vector<Text>>({U"new"}),
            ValueOf(fs_.ListSubdirectories(U"C:\\pics")));
}

// Other programs change the folders above the chosen one all the time (on
// the desktop C: is "/"); a run must not read them again for each root.
TEST_F(PosixLayer, ARunReadsNoFolderAboveItsOwnAgainHoweverOftenTheyChange) {
  constexpr int kRoots = 10;
  constexpr int kFilesPerRoot = 10;
  constexpr int kMoves = kRoots * kFilesPerRoot;
  for (int root = 0; root < kRoots; ++root) {
    for (int file = 1; file <= kFilesPerRoot; ++file) {
      Plant(U"C:\\home\\pics",
            "root" + std::string(1, static_cast<char>('a' + root)) + std::to_string(file) + ".jpg",
            "x");
    }
  }
  // One hook for each of the hundred moves. A new entry changes a directory's modification time,
  // whereas rewriting an existing file would not, hence the number in each name. The lambda copies
  // move because it runs long after its loop turn has ended.
  for (int move = 0; move < kMoves; ++move) {
    calls_.Before(Call::RenameAt2, [this, move] {
      ASSERT_TRUE(WriteHostFile(Host(U"C:\\") + "/changed" + std::to_string(move), "x"));
      ASSERT_TRUE(WriteHostFile(Host(U"C:\\home") + "/changed" + std::to_string(move), "x"));
    });
  }
  RootList roots;
  const Text moves =
      OrganizeRun(fs_, roots, {U"c:", U"C:\\home\\pics", U"2", true, false}, [](RunMessage) {});
  EXPECT_EQ(Text::npos, moves.find(U"not moved"));
  // Files roota1.jpg to roota10.jpg share the root roota, so their folder is Roota and holds ten
  // entries.
  EXPECT_EQ(size_t{kFilesPerRoot}, HostEntries(Host(U"C:\\home\\pics\\Roota")).size());
  // The chosen directory once; the folders above and the new sub-directories
  // are not read at all.
  EXPECT_EQ(1, calls_.Seen(Call::ReadDirectory));
}

// On a share each look at a directory is a round trip: a run reads the
// chosen directory once and takes its stamp once, however many roots it
// lists and files it moves, and a real run looks at each folder it makes
// once; the folders above and the new ones are not read at all.
TEST_F(PosixLayer, ARunLooksAtEachDirectoryOnceHoweverManyFilesItMoves) {
  constexpr int kRoots = 10;
  constexpr int kFilesPerRoot = 10;
  // Testing comes first, so no sub-directory of a real run exists yet when either round is
  // counted, and the check after the loop sees the real run's result.
  for (const bool just_testing : {true, false}) {
    SCOPED_TRACE(just_testing ? "testing" : "real");
    for (int root = 0; root < kRoots; ++root) {
      for (int file = 1; file <= kFilesPerRoot; ++file) {
        Plant(
            U"C:\\home\\pics",
            "root" + std::string(1, static_cast<char>('a' + root)) + std::to_string(file) + ".jpg",
            "x");
      }
    }
    // Made anew in each round so that both counts start at zero.
    FailingSystemCalls calls;
    PosixFileServices fs(drives_.Table(), calls);
    RootList roots;
    const Text moves = OrganizeRun(fs, roots, {U"c:", U"C:\\home\\pics", U"2", true, just_testing},
                                   [](RunMessage) {});
    EXPECT_EQ(Text::npos, moves.find(U"not moved"));
    EXPECT_EQ(1, calls.Seen(Call::ReadDirectory));
    // One look in testing, 1 + 10 = 11 in the real run: the chosen directory and the ten folders
    // made.
    EXPECT_EQ(1 + (just_testing ? 0 : kRoots), calls.Seen(Call::Fstat));
  }
  EXPECT_EQ(size_t{kFilesPerRoot}, HostEntries(Host(U"C:\\home\\pics\\Roota")).size());
}

// Undo puts each file back with one rename and removes each sub-directory
// with one removal, opening and reading each sub-directory once; the chosen
// directory is read once, not again for each removal.
TEST_F(PosixLayer, AnUndoTakesEachSubDirectoryInHandOnce) {
  constexpr int kRoots = 10;
  constexpr int kFilesPerRoot = 10;
  for (int root = 0; root < kRoots; ++root) {
    for (int file = 1; file <= kFilesPerRoot; ++file) {
      Plant(U"C:\\home\\pics",
            "root" + std::string(1, static_cast<char>('a' + root)) + std::to_string(file) + ".jpg",
            "x");
    }
  }
  // Kept apart from the drives, so the record's files do not count among the entries checked
  // below.
  const TemporaryFolder state;
  {
    // The block ends the first record folder and the recorder before the undo starts; the undo
    // then has nothing to go by but what was written to disk.
    PosixRecordFolder folder(state.Path());
    GoRecorder recorder(folder, fs_.HostPath(U"C:\\home\\pics"), "2026-12-22T08:00:00Z");
    RootList roots;
    (void)OrganizeRun(
        fs_, roots, {U"c:", U"C:\\home\\pics", U"2", true, false}, [](RunMessage) {}, recorder);
    recorder.Finish();
  }
  // The hundred files are gone from the chosen directory and just the ten sub-directories remain,
  // so the undo has real work to do.
  ASSERT_EQ(size_t{kRoots}, HostEntries(Host(U"C:\\home\\pics")).size());
  // A second counter and a second layer: the calls of the run are not counted, and names the first
  // layer remembers cannot help the undo.
  FailingSystemCalls calls;
  PosixFileServices fs(drives_.Table(), calls);
  PosixRecordFolder folder(state.Path());

  const UndoOutcome undo = UndoLastGo(fs, folder, nullptr, nullptr, nullptr);

  constexpr int kFiles = kRoots * kFilesPerRoot;
  EXPECT_EQ(kFiles, undo.put_back);
  EXPECT_EQ(size_t{kFiles}, HostEntries(Host(U"C:\\home\\pics")).size());
  // A hundred renames for a hundred files, so no file is moved by way of an extra step.
  EXPECT_EQ(kFiles, calls.Seen(Call::RenameAt2));
  EXPECT_EQ(kRoots, calls.Seen(Call::UnlinkAt));
  // 1 + 10 = 11 reads: the chosen directory and each sub-directory.
  EXPECT_EQ(1 + kRoots, calls.Seen(Call::ReadDirectory));
  EXPECT_EQ(1 + kRoots, calls.Seen(Call::Fstat));
  // Each sub-directory, and the way down to the chosen directory (the
  // drive's root, home, pics) once.
  EXPECT_EQ(kRoots + 3, calls.Seen(Call::OpenAt));
}

// Removing a sub-directory starts from the names known of its parent; what
// another program did there since is settled by the removal itself or by a
// look at the disk.
TEST_F(PosixLayer, RemovingADirectorySeesWhatAnotherProgramDidSinceTheNamesWereRead) {
  // Each case changes the parent after the layer has read its names, then asks for a removal. The
  // layer must not answer from stale names alone: a folder made since is found in another letter
  // case, and a file now bearing the name is left in place.
  const struct {
    const char* what;
    std::function<void(const std::string& parent)> change;
    Text removed;
    FsStatus status;
    std::vector<std::string> left;
  } kCases[] = {
      {"made since",
       [](const std::string& parent) { std::filesystem::create_directory(parent + "/New"); },
       U"new",
       FsStatus::Ok,
       {"Old", "a1.jpg"}},
      {"renamed into another letter case",
       [](const std::string& parent) { std::filesystem::rename(parent + "/Old", parent + "/OLD"); },
       U"Old",
       FsStatus::Ok,
       {"a1.jpg"}},
      {"replaced by a file",
       [](const std::string& parent) {
         // The directory has to go first, as a file cannot be written at a path where a directory
         // stands.
         std::filesystem::remove(parent + "/Old");
         WriteHostFile(parent + "/Old", "file");
       },
       U"Old",
       FsStatus::NotFound,
       {"Old", "a1.jpg"}},
      {"given a file",
       [](const std::string& parent) { WriteHostFile(parent + "/Old/late.jpg", "late"); },
       U"Old",
       FsStatus::NotEmpty,
       {"Old", "a1.jpg"}},
      {"removed",
       [](const std::string& parent) { std::filesystem::remove(parent + "/Old"); },
       U"Old",
       FsStatus::NotFound,
       {"a1.jpg"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // The case's index names its folder, C:\0 to C:\4, so the cases cannot disturb one another.
    // The subtraction works only because c is a reference into kCases; for a copy it would be
    // meaningless.
    const Text folder = U"C:\\" + FromHostBytes(std::to_string(&c - kCases));
    Plant(folder, "a1.jpg", "a");
    std::filesystem::create_directory(Host(folder + U"\\Old"));
    PosixFileServices fs(drives_.Table());
    // Gives the layer the names as they are before the change. Without it the removal would be a
    // first look at the directory and the case would prove nothing.
    ASSERT_EQ(FsStatus::Ok, fs.StartListing(folder + U"\\*.*"));
    c.change(Host(folder));

    EXPECT_EQ(c.status, fs.RemoveDirectory(folder + U"\\" + c.removed));
    EXPECT_EQ(c.left, HostEntries(Host(folder)));
  }
}

// A run lists its directory root by root from the names it read first; the
// next listing reads the directory again, so what another program did
// meanwhile shows there.
TEST_F(PosixLayer, WhatAnotherProgramDidDuringARunShowsAtTheNextListing) {
  for (const char* name : {"beach1.jpg", "beach2.jpg", "dog1.jpg", "dog2.jpg"}) {
    Plant(U"C:\\pics", name, "x");
  }
  // The file arrives in the middle of the run, after the names were read and before a rename. It
  // must neither upset the moves nor be missed afterwards.
  calls_.Before(Call::RenameAt2, [this] { Plant(U"C:\\pics", "notes.txt", "late"); });
  RootList roots;
  const Text moves =
      OrganizeRun(fs_, roots, {U"c:", U"C:\\pics", U"2", true, false}, [](RunMessage) {});
  EXPECT_EQ(Text::npos, moves.find(U"not moved"));
  // The four pictures have gone to Beach and Dog, so the late file is the one plain file left.
  EXPECT_EQ(std::vector<Text>{U"notes.txt"}, Listing(U"C:\\pics\\*.*"));
  EXPECT_EQ(std::optional<std::vector<Text>>({U"Beach", U"Dog"}),
            ValueOf(fs_.ListSubdirectories(U"C:\\pics")));
}

TEST_F(PosixLayer, MoveAcrossFileSystemsKeepsContentTimesAndPermissions) {
  // A rename cannot cross file systems, so this needs two of them to make the layer copy instead.
  if (!SecondFileSystem()) GTEST_SKIP() << "no second file system on this machine";
  // 600 * 1024 + 7 = 614407 bytes, an odd length, so a copy made in round blocks has a short last
  // piece to get right.
  std::string content(600 * 1024 + 7, '\0');
  // The fixed seed gives the same bytes in each run; among them are zeros and line ends, which a
  // copy treating the file as text could spoil.
  std::mt19937 random(7);
  for (char& c : content) c = static_cast<char>(random());
  Plant(U"C:\\pics", "beach01.jpg", content);
  const std::string source = Host(U"C:\\pics\\beach01.jpg");
  // An unusual mode, so that permissions merely left at a default would be noticed.
  ASSERT_EQ(0, ::chmod(source.c_str(), 0751));
  // The first entry is the access time, the second the modification time; the latter is checked
  // below. Its nanoseconds catch a copy that keeps whole seconds only.
  const struct timespec times[2] = {{1500000000, 123456789}, {1400000000, 987654321}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, source.c_str(), times, 0));
  std::filesystem::create_directory(Host(U"D:\\Beach"));

  ASSERT_EQ(FsStatus::Ok, fs_.Move(U"C:\\pics\\beach01.jpg", U"D:\\Beach\\Beach01.jpg"));
  EXPECT_EQ(std::vector<std::string>{"Beach01.jpg"}, HostEntries(Host(U"D:\\Beach")));
  EXPECT_EQ(std::optional<std::string>(content), ReadHostFile(Host(U"D:\\Beach\\Beach01.jpg")));
  struct stat moved {};
  ASSERT_EQ(0, ::stat(Host(U"D:\\Beach\\Beach01.jpg").c_str(), &moved));
  // The mask drops the file type, which st_mode holds alongside the permission bits.
  EXPECT_EQ(0751u, moved.st_mode & 07777);
  EXPECT_EQ(1400000000, moved.st_mtim.tv_sec);
  EXPECT_EQ(987654321, moved.st_mtim.tv_nsec);
  // A move by copying is complete only when the source is gone, with no partial file left beside
  // it.
  EXPECT_EQ(std::vector<std::string>{}, HostEntries(Host(U"C:\\pics")));
  EXPECT_EQ(std::vector<Text>{U"Beach01.jpg"}, Listing(U"D:\\Beach\\*.*"));
}

// Each way a rename that must not replace can be done; in each, a file that
// appears at the target just before the rename survives.
TEST_F(PosixLayer, RenameNeverReplacesAFileThatAppearsAtTheLastMoment) {
  // The faults push the layer from one way to the next: with none it renames directly, a refused
  // RenameAt2 sends it to the hard link, and a refused LinkAt as well leaves checking before
  // renaming.
  const struct {
    const char* way;
    std::vector<std::pair<Call, int>> faults;
  } kWays[] = {
      {"renameat2 without replacing", {}},
      {"hard link and unlink", {{Call::RenameAt2, EINVAL}}},
      {"check and rename", {{Call::RenameAt2, EINVAL}, {Call::LinkAt, EPERM}}},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.way);
    const Text folder = U"C:\\" + FromHostBytes(std::to_string(&way - kWays));
    FailingSystemCalls calls;
    for (const auto& [call, error] : way.faults) calls.Fail(call, error);
    PosixFileServices fs(drives_.Table(), calls);
    Plant(folder, "a1.jpg", "first");
    Plant(folder, "a2.jpg", "second");
    std::filesystem::create_directory(Host(folder + U"\\A"));

    // Shows first that this way moves a file at all when nobody interferes.
    ASSERT_EQ(FsStatus::Ok, fs.Move(folder + U"\\a1.jpg", folder + U"\\A\\A1.jpg"));
    EXPECT_EQ(std::optional<std::string>("first"), ReadHostFile(Host(folder + U"\\A\\A1.jpg")));

    const std::string late = Host(folder + U"\\A\\A2.jpg");
    // The late file is put down as near to the deciding step as can be: before the direct rename
    // in the first way, otherwise before the last call set to fail. In the third way that is
    // LinkAt, so the check that follows it finds the file.
    const Call last_step = way.faults.empty() ? Call::RenameAt2 : way.faults.back().first;
    calls.Before(last_step, [&] { WriteHostFile(late, "late"); });
    EXPECT_EQ(FsStatus::AlreadyExists, fs.Move(folder + U"\\a2.jpg", folder + U"\\A\\A2.jpg"));
    // A refused move must leave both sides as they were: the newcomer with its content and the
    // source at its old place.
    EXPECT_EQ(std::optional<std::string>("late"), ReadHostFile(late));
    EXPECT_EQ(std::optional<std::string>("second"), ReadHostFile(Host(folder + U"\\a2.jpg")));
  }
}

// What the layer warned of while one object of this lived.
class ToldFailures {
 public:
  ToldFailures() {
    // The sink holds a pointer to this object, so the object must stay where it is for as long as
    // the sink is set.
    SetWarningSink([this](const std::string& message) { messages_.push_back(message); });
  }
  // Clears the sink instead of putting an earlier one back, so two of these must not live at the
  // same time.
  ~ToldFailures() { SetWarningSink(nullptr); }
  // A copy would clear the sink when it died, while the first object still relied on it. Declaring
  // these also rules out moving.
  ToldFailures(const ToldFailures&) = delete;
  ToldFailures& operator=(const ToldFailures&) = delete;

  [[nodiscard]] const std::vector<std::string>& Messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

TEST_F(PosixLayer, AFailureOfTheHostIsToldToTheLogWithItsPathsAndTheHostsWords) {
  Plant(U"C:\\pics", "a.jpg", "a");
  Plant(U"C:\\pics", "b.jpg", "b");
  std::filesystem::create_directory(Host(U"C:\\pics\\A"));
  // Limited to a.jpg, so the last case, which moves b.jpg, does not meet this fault.
  calls_.Fail(Call::RenameAt2, EIO, Naming("a.jpg"));
  // The sub-directory A was made directly on the host above, so this fault touches only what the
  // layer makes.
  calls_.Fail(Call::MkdirAt, EACCES);
  const struct {
    const char* call;
    // Held back as a function because the call must not happen before the sink is in place.
    std::function<FsStatus()> make;
    FsStatus status;
    std::vector<std::string> told;
  } kCases[] = {
      {"a failed move",
       [this] { return fs_.Move(U"C:\\pics\\a.jpg", U"C:\\pics\\A\\A.jpg"); },
       FsStatus::Failed,
       {"Move C:\\pics\\a.jpg to C:\\pics\\A\\A.jpg: Input/output error"}},
      {"a refused directory",
       [this] { return fs_.MakeDirectory(U"C:\\pics\\new"); },
       FsStatus::NoPermission,
       {"MakeDirectory C:\\pics\\new: Permission denied"}},
      {"a drive that is not ready",
       [this] { return fs_.StartListing(U"E:\\*.*"); },
       FsStatus::NotReady,
       {"StartListing E:\\*.*: No such file or directory"}},
      // What the layer finds itself is an answer, not a fault of the host.
      {"a target that is taken",
       [this] { return fs_.Move(U"C:\\pics\\b.jpg", U"C:\\pics\\A"); },
       FsStatus::AlreadyExists,
       {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.call);
    // A new object for each case, set up before the call, so each message list belongs to one
    // call.
    const ToldFailures told;
    EXPECT_EQ(c.status, c.make());
    EXPECT_EQ(c.told, told.Messages());
  }
}

}  // namespace

}  // namespace quillmoor
