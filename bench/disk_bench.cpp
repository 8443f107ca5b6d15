// Times the organizing run on a real directory through the drive-lettered
// layer: N files over R roots, in testing mode and in a real run, at a tenth
// of N and at N. Beside each real run it times the bare system calls such a
// run needs (one listing, R directory creations, N renames) in a tight loop
// on a fresh copy of the same tree, so the layer's own cost shows as a ratio.
// Each measurement runs in a process of its own, so its peak memory is its
// own, and each is the fastest of three rounds on fresh trees.
//
//   quillmoor_disk_bench [files [roots [folder]]]   (defaults 100000 3000 /tmp)
//
// The trees are made in a fresh sub-folder of `folder` (so a folder on
// another file system can be measured), which is mapped as drive Q:, and
// removed at the end.

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/organize_run.h"
#include "platform/posix_file_services.h"

namespace quillmoor {

namespace {

// A root of letters only, so that no root is a member of another.
std::string RootName(int n) {
  std::string root = "pic";
  for (int i = 0; i < 4; ++i, n /= 26) root += static_cast<char>('a' + n % 26);
  return root;
}

std::string FileName(int n, int root_count) {
  return RootName(n % root_count) + std::to_string(n / root_count + 1) + ".jpg";
}

// What the run's upper-case option makes of a name.
std::string Capitalized(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

bool MakeTree(const std::string& folder, int file_count, int root_count) {
  std::filesystem::create_directories(folder);
  for (int n = 0; n < file_count; ++n) {
    const int fd = ::open((folder + "/" + FileName(n, root_count)).c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
  }
  return true;
}

// Disks vary from moment to moment; the fastest of a few rounds is the
// figure least disturbed by them.
constexpr int kRounds = 3;

struct Measured {
  double seconds = -1;
  double peak_mib = 0;
};

// The faster time and the higher peak of the rounds so far; a failed round
// fails the figure.
Measured Faster(const std::optional<Measured>& kept, const Measured& round) {
  if (!kept) return round;
  if (kept->seconds < 0 || round.seconds < 0) return {};
  return {std::min(kept->seconds, round.seconds), std::max(kept->peak_mib, round.peak_mib)};
}

// Runs `work` in a child process; its time and its own peak memory.
Measured MeasureInChild(const std::function<bool()>& work) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {};
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    const auto start = std::chrono::steady_clock::now();
    const bool done = work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const Measured measured{done ? elapsed.count() : -1, usage.ru_maxrss / 1024.0};
    const bool written = ::write(pipe_fds[1], &measured, sizeof measured) == sizeof measured;
    ::_exit(written ? 0 : 1);
  }
  ::close(pipe_fds[1]);
  Measured measured;
  if (::read(pipe_fds[0], &measured, sizeof measured) != sizeof measured) measured = {};
  ::close(pipe_fds[0]);
  ::waitpid(child, nullptr, 0);
  return measured;
}

bool RunThroughLayer(const std::string& drive_folder, bool just_testing) {
  PosixFileServices files(DrivesFromFolders({{U'Q', drive_folder}}));
  RootList roots;
  const Text moves =
      OrganizeRun(files, roots, {U"q:", U"Q:\\PICS", U"2", true, just_testing}, nullptr);
  return !moves.empty() && moves.find(U"not moved") == Text::npos;
}

// The least a real run must ask of the system: one listing of the directory,
// a directory per root and a rename per file.
bool BareSystemCalls(const std::string& folder, int file_count, int root_count) {
  const int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = ::fdopendir(::dup(dir_fd));
  if (dir_fd < 0 || listing == nullptr) return false;
  long listed = 0;
  while (::readdir(listing) != nullptr) ++listed;
  ::closedir(listing);
  bool done = listed >= file_count;
  for (int root = 0; root < root_count; ++root) {
    done = ::mkdirat(dir_fd, Capitalized(RootName(root)).c_str(), 0777) == 0 && done;
  }
  for (int n = 0; n < file_count; ++n) {
    const std::string name = FileName(n, root_count);
    const std::string target = Capitalized(RootName(n % root_count)) + "/" + Capitalized(name);
    done = ::renameat(dir_fd, name.c_str(), dir_fd, target.c_str()) == 0 && done;
  }
  ::close(dir_fd);
  return done;
}

void Print(const char* mode, int files, int roots, const Measured& measured) {
  if (measured.seconds < 0) {
    std::printf("%-10s %9d %7d   failed\n", mode, files, roots);
    return;
  }
  std::printf("%-10s %9d %7d %10.3f %12.2f %10.1f\n", mode, files, roots, measured.seconds,
              measured.seconds * 1e6 / files, measured.peak_mib);
}

}  // namespace

}  // namespace quillmoor

int main(int argc, char** argv) {
  using namespace quillmoor;
  const int file_count = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int root_count = argc > 2 ? std::atoi(argv[2]) : 3000;
  const std::string parent = argc > 3 ? argv[3] : "/tmp";
  if (file_count < 10 || root_count <= 0) {
    std::fprintf(stderr, "usage: quillmoor_disk_bench [files [roots [folder]]]\n");
    return 2;
  }
  std::string work = parent + "/quillmoor-disk-bench-XXXXXX";
  if (::mkdtemp(work.data()) == nullptr) {
    std::perror(work.c_str());
    return 1;
  }

  std::printf("trees in %s\n", work.c_str());
  std::printf("%-10s %9s %7s %10s %12s %10s\n", "mode", "files", "roots", "seconds", "us per file",
              "peak MiB");
  double real_seconds[2] = {0, 0};
  double testing_seconds[2] = {0, 0};
  for (const int size : {0, 1}) {
    const int files = size == 0 ? file_count / 10 : file_count;
    const int roots = std::min(root_count, files);
    const std::string layer_drive = work + "/layer";
    const std::string bare_tree = work + "/bare/PICS";
    std::optional<Measured> testing, real, bare;
    for (int round = 0; round < kRounds; ++round) {
      if (!MakeTree(layer_drive + "/PICS", files, roots) || !MakeTree(bare_tree, files, roots)) {
        std::fprintf(stderr, "could not make the trees in %s\n", work.c_str());
        std::filesystem::remove_all(work);
        return 1;
      }
      // Each measurement starts with nothing left to write back, so none
      // pays for the writing of the one before.
      ::sync();
      testing = Faster(testing, MeasureInChild([&] { return RunThroughLayer(layer_drive, true); }));
      real = Faster(real, MeasureInChild([&] { return RunThroughLayer(layer_drive, false); }));
      ::sync();
      bare = Faster(bare, MeasureInChild([&] { return BareSystemCalls(bare_tree, files, roots); }));
      std::filesystem::remove_all(work + "/layer");
      std::filesystem::remove_all(work + "/bare");
    }
    Print("testing", files, roots, *testing);
    Print("real", files, roots, *real);
    Print("bare calls", files, roots, *bare);
    if (real->seconds > 0 && bare->seconds > 0) {
      std::printf("%-10s %9d %7d   real run / bare calls = %.2f\n", "ratio", files, roots,
                  real->seconds / bare->seconds);
    }
    real_seconds[size] = real->seconds;
    testing_seconds[size] = testing->seconds;
  }
  if (real_seconds[0] > 0 && testing_seconds[0] > 0) {
    std::printf("10x the files: testing run %.2fx the time, real run %.2fx the time\n",
                testing_seconds[1] / testing_seconds[0], real_seconds[1] / real_seconds[0]);
  }
  std::filesystem::remove_all(work);
  return 0;
}
