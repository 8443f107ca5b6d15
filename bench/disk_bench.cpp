// Times the organizing run on a real directory through the drive-lettered
// layer: N files over R roots, at a tenth of N and at N. Beside the testing
// and the real run it times the bare system calls such runs need, on a fresh
// copy of the same tree: one readdir of the directory, and the mkdir and
// rename calls of a real run. So the layer's own cost shows as a ratio.
//
// The drive's root, the folder above the pictures, holds 20,000 other files.
// A further real run has another process change that folder every
// millisecond meanwhile: the run must not read it again for each listing.
// Another keeps the record that Undo needs, as the window's GO does, and
// Undo then puts that run's files back. The
// program itself, as a user runs it from a shell, makes a testing and a real
// run as a whole process, keeping its record.
//
// Last, files of a picture's size and of a thumbnail's are moved one by one
// to a drive on another file system, which copies each, beside the bare
// calls such a copy needs: open, read, write, flush, rename and delete.
//
// Each measurement runs in a process of its own, so its peak memory is its
// own. The cases take turns within each round, each on a fresh tree, and the
// figure of a case is the median of its rounds. A case that reached the
// limit of one measurement is marked ">", and its ratios are lower bounds.
//
//   quillmoor_disk_bench [files [roots [folder [rounds [other]]]]]
//   (defaults 100000 3000 /tmp 5 /dev/shm)
//   quillmoor_disk_bench --share [files [roots [folder [rounds [delay ms]]]]]
//   (defaults 15000 450 /tmp 5 1: the same cases on a slow share)
//   quillmoor_disk_bench --undo [files [roots [folder [rounds]]]]
//   (the same defaults: only the real run, the recorded one and its Undo,
//   so that many rounds of the three take little time)
//
// The trees are made in a fresh sub-folder of `folder` (so a folder on
// another file system can be measured), which is mapped as drive Q:, and
// removed at the end; the moves across go to a fresh sub-folder of `other`,
// mapped as drive R:.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "bench/bare_calls.h"
#include "bench/bench_programs.h"
#include "bench/command_line_run.h"
#include "bench/measure_in_child.h"
#include "bench/picture_tree.h"
#include "bench/share_bench.h"
#include "core/go_recorder.h"
#include "core/host_text.h"
#include "core/organize_run.h"
#include "core/undo_go.h"
#include "platform/posix_file_services.h"
#include "platform/posix_record_folder.h"

namespace quillmoor {

namespace {

constexpr int kParentEntries = 20000;
constexpr int kAcrossFiles = 200;

bool RunThroughLayer(const std::string& drive_folder, bool just_testing) {
  PosixFileServices files(DrivesFromFolders({{U'Q', drive_folder}}));
  RootList roots;
  const Text moves =
      OrganizeRun(files, roots, {U"q:", U"Q:\\PICS", U"2", true, just_testing}, nullptr);
  return !moves.empty() && moves.find(U"not moved") == Text::npos;
}

// A real run as the window makes it, keeping its record in `state_folder`.
bool RecordedRunThroughLayer(const std::string& drive_folder, const std::string& state_folder) {
  PosixFileServices files(DrivesFromFolders({{U'Q', drive_folder}}));
  PosixRecordFolder folder(state_folder);
  GoRecorder recorder(folder, files.HostPath(U"Q:\\PICS"), "2026-12-22T08:00:00Z");
  RootList roots;
  const RunOutcome outcome =
      OrganizeRun(files, roots, {U"q:", U"Q:\\PICS", U"2", true, false}, nullptr, recorder);
  recorder.Finish();
  return outcome.counts.moved > 0 && outcome.counts.not_moved == 0 && !recorder.CannotUndo();
}

// Undo of the newest recorded run, as the window's Edit > Undo makes it:
// every file back under its old name.
bool UndoThroughLayer(const std::string& drive_folder, const std::string& state_folder) {
  PosixFileServices files(DrivesFromFolders({{U'Q', drive_folder}}));
  PosixRecordFolder folder(state_folder);
  const UndoOutcome outcome = UndoLastGo(files, folder, nullptr, nullptr, nullptr);
  return !outcome.failure && outcome.put_back > 0 && outcome.not_put_back == 0;
}

// Another program that changes `folder` every millisecond, until stopped.
class FolderChanger {
 public:
  explicit FolderChanger(const std::string& folder) {
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ != 0) return;
    const int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const timespec pause{0, 1000000};
    if (dir_fd < 0) ::_exit(1);
    for (;;) {  // until the destructor kills it
      const int fd = ::openat(dir_fd, "changing", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (fd >= 0) ::close(fd);
      ::nanosleep(&pause, nullptr);
      ::unlinkat(dir_fd, "changing", 0);
      ::nanosleep(&pause, nullptr);
    }
  }
  ~FolderChanger() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  FolderChanger(const FolderChanger&) = delete;
  FolderChanger& operator=(const FolderChanger&) = delete;

 private:
  pid_t pid_ = -1;
};

// Each measurement starts with nothing left to write back, so none pays for
// the writing of the one before.
Measured Settled(const std::function<bool()>& work) {
  ::sync();
  return MeasureInChild([&](double&) { return work(); });
}

bool MakeLayerDrive(const std::string& drive, int files, int roots) {
  return MakePictureTree(drive + "/PICS", files, roots) && MakeFillerFiles(drive, kParentEntries);
}

// `count` files of `size` bytes each in `folder`, named as a tree of one
// root: "picaaaa1.jpg", ...
bool MakeSizedFiles(const std::string& folder, int count, size_t size) {
  const std::string content(size, 'p');
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  for (int n = 0; n < count; ++n) {
    const std::string path = folder + "/" + BenchFileName(n, 1);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, content.data(), size) == static_cast<ssize_t>(size);
    if (::close(fd) != 0 || !written) return false;
  }
  return true;
}

// Moves every file of Q:\PICS to R:\PICS, one by one, as GO moves each.
bool MovesAcrossThroughLayer(const std::string& q_folder, const std::string& r_folder, int count) {
  PosixFileServices files(DrivesFromFolders({{U'Q', q_folder}, {U'R', r_folder}}));
  for (int n = 0; n < count; ++n) {
    const Text name = FromHostBytes(BenchFileName(n, 1));
    if (files.Move(U"Q:\\PICS\\" + name, U"R:\\PICS\\" + name) != FsStatus::Ok) return false;
  }
  return true;
}

// The moves across file systems, through the layer and bare, for files of a
// thumbnail's size and of a picture's.
void MeasureMovesAcross(const std::string& work, const std::string& other, int round_count) {
  std::string far = other + "/quillmoor-disk-bench-XXXXXX";
  if (::mkdtemp(far.data()) == nullptr) {
    std::perror(far.c_str());
    return;
  }
  struct stat here {};
  struct stat there {};
  if (::stat(work.c_str(), &here) != 0 || ::stat(far.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev) {
    std::printf("%s is on the file system of the trees: no moves across measured\n", other.c_str());
    std::filesystem::remove_all(far);
    return;
  }
  std::printf("moves across to %s, %d files each:\n", far.c_str(), kAcrossFiles);
  for (const size_t size : {size_t{4} << 10, size_t{1} << 20}) {
    const std::string label = std::to_string(size >> 10) + " KiB";
    Rounds layer;
    Rounds bare;
    for (int round = 0; round < round_count; ++round) {
      std::filesystem::create_directories(far + "/PICS");
      if (!MakeSizedFiles(work + "/near/PICS", kAcrossFiles, size) ||
          !MakeSizedFiles(work + "/bare", kAcrossFiles, size)) {
        std::fprintf(stderr, "could not make the files in %s\n", work.c_str());
        break;
      }
      layer.Add(
          Settled([&] { return MovesAcrossThroughLayer(work + "/near", far, kAcrossFiles); }));
      std::filesystem::remove_all(far + "/PICS");
      std::filesystem::create_directories(far + "/PICS");
      bare.Add(
          Settled([&] { return BareCopiesAcross(work + "/bare", far + "/PICS", kAcrossFiles); }));
      std::filesystem::remove_all(work + "/near");
      std::filesystem::remove_all(work + "/bare");
      std::filesystem::remove_all(far + "/PICS");
    }
    PrintFigure("across " + label, kAcrossFiles, 1, layer);
    PrintFigure("bare across " + label, kAcrossFiles, 1, bare);
    PrintRatio("across / bare across, " + label, layer.MedianSeconds(), bare.MedianSeconds(),
               "none set");
  }
  std::filesystem::remove_all(far);
}

}  // namespace

}  // namespace quillmoor

int main(int argc, char** argv) {
  using namespace quillmoor;
  if (argc > 1 && std::strcmp(argv[1], "--share") == 0) return RunShareBench(argc - 1, argv + 1);
  const bool only_undo = argc > 1 && std::strcmp(argv[1], "--undo") == 0;
  if (only_undo) {
    --argc;
    ++argv;
  }
  const int file_count = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int root_count = argc > 2 ? std::atoi(argv[2]) : 3000;
  const std::string parent = argc > 3 ? argv[3] : "/tmp";
  const int round_count = argc > 4 ? std::atoi(argv[4]) : 5;
  const std::string other = argc > 5 ? argv[5] : "/dev/shm";
  if (file_count < 10 || root_count <= 0 || round_count <= 0) {
    std::fprintf(
        stderr, "usage: quillmoor_disk_bench [--undo] [files [roots [folder [rounds [other]]]]]\n");
    return 2;
  }
  std::string work = parent + "/quillmoor-disk-bench-XXXXXX";
  if (::mkdtemp(work.data()) == nullptr) {
    std::perror(work.c_str());
    return 1;
  }

  std::printf("trees in %s, %d rounds, medians\n", work.c_str(), round_count);
  PrintHeading();
  std::map<std::string, double> seconds[2];
  for (const int size : {0, 1}) {
    const int files = size == 0 ? file_count / 10 : file_count;
    const int roots = std::min(root_count, files);
    const std::string quiet_drive = work + "/quiet";
    const std::string changing_drive = work + "/changing";
    const std::string recorded_drive = work + "/recorded";
    const std::string program_drive = work + "/program";
    const std::string bare_tree = work + "/bare/PICS";
    std::map<std::string, Rounds> rounds;
    for (int round = 0; round < round_count; ++round) {
      const bool every_case = !only_undo;
      const bool with_program = every_case && kProgram[0] != '\0';
      if (!MakeLayerDrive(quiet_drive, files, roots) ||
          !MakeLayerDrive(recorded_drive, files, roots) ||
          (every_case && !MakeLayerDrive(changing_drive, files, roots)) ||
          (with_program && !MakeLayerDrive(program_drive, files, roots)) ||
          (every_case && !MakePictureTree(bare_tree, files, roots))) {
        std::fprintf(stderr, "could not make the trees in %s\n", work.c_str());
        std::filesystem::remove_all(work);
        return 1;
      }
      if (with_program) {
        rounds["command line, testing"].Add(Settled([&] {
          return RunCommandLineOrganize(kProgram, quiet_drive + "/PICS", true, work + "/home");
        }));
        rounds["command line"].Add(Settled([&] {
          return RunCommandLineOrganize(kProgram, program_drive + "/PICS", false, work + "/home");
        }));
      }
      if (every_case) {
        rounds["testing"].Add(Settled([&] { return RunThroughLayer(quiet_drive, true); }));
      }
      rounds["real"].Add(Settled([&] { return RunThroughLayer(quiet_drive, false); }));
      rounds["real, recorded"].Add(
          Settled([&] { return RecordedRunThroughLayer(recorded_drive, work + "/state"); }));
      rounds["undo"].Add(
          Settled([&] { return UndoThroughLayer(recorded_drive, work + "/state"); }));
      if (every_case) {
        {
          const FolderChanger changer(changing_drive);
          rounds["real, changing"].Add(
              Settled([&] { return RunThroughLayer(changing_drive, false); }));
        }
        rounds["bare readdir"].Add(Settled([&] { return BareReaddir(bare_tree, files); }));
        rounds["bare calls"].Add(
            Settled([&] { return BareMkdirAndRename(bare_tree, files, roots); }));
      }
      for (const char* tree : {"/quiet", "/changing", "/recorded", "/program", "/bare"}) {
        std::filesystem::remove_all(work + tree);
      }
    }
    for (const char* name :
         {"command line, testing", "command line", "testing", "real", "real, recorded", "undo",
          "real, changing", "bare readdir", "bare calls"}) {
      if (!rounds.contains(name)) continue;
      PrintFigure(name, files, roots, rounds[name]);
      seconds[size][name] = rounds[name].MedianSeconds();
    }
    auto& s = seconds[size];
    PrintRatio("command line, testing / bare readdir", s["command line, testing"],
               s["bare readdir"], "<= 2 at 100k");
    PrintRatio("command line / bare calls", s["command line"], s["bare calls"], "<= 1.25 at 100k");
    PrintRatio("command line / (bare calls + bare readdir)", s["command line"],
               s["bare calls"] + s["bare readdir"], "<= 1.5 at 1M");
    PrintRatio("testing / bare readdir", s["testing"], s["bare readdir"], "<= 3 at 100k");
    PrintRatio("real / bare calls", s["real"], s["bare calls"], "<= 1.5 at 100k");
    PrintRatio("real / (bare calls + bare readdir)", s["real"], s["bare calls"] + s["bare readdir"],
               "<= 2 at 1M");
    PrintRatio("real, changing parent / real", s["real, changing"], s["real"], "<= 1.2");
    PrintRatio("real, recorded / real", s["real, recorded"], s["real"], "<= 1.1 at 100k");
    PrintRatio("undo / real, recorded", s["undo"], s["real, recorded"], "<= 1.2 at 100k");
  }
  std::printf("10x the files:\n");
  for (const char* name : {"testing", "real", "undo"}) {
    PrintRatio(std::string(name) + " run", seconds[1][name], seconds[0][name], "<= 11");
  }
  if (!only_undo) MeasureMovesAcross(work, other, round_count);
  std::filesystem::remove_all(work);
  return 0;
}
