// Times the organizing run on the in-memory double: N files over R roots, in
// testing mode and in a real run, at a tenth of N and at N, so that how the
// time grows with the number of files shows.
//
//   quillmoor_bench [files [roots]]     (defaults 100000 3000)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/host_text.h"
#include "core/organize_run.h"
#include "tests/support/memory_file_services.h"
#include "tests/support/seeding_fault.h"

namespace quillmoor {

// A seeding mistake would time a run over the wrong files: stop.
void ReportSeedingFault(const std::string& message) {
  std::fprintf(stderr, "seeding: %s\n", message.c_str());
  std::exit(2);
}

namespace {

// A root of letters only, so that no root is a member of another.
Text RootName(int n) {
  Text root = U"pic";
  for (int i = 0; i < 4; ++i, n /= 26) root += static_cast<char32_t>(U'a' + n % 26);
  return root;
}

void SeedPictures(MemoryFileServices& files, int file_count, int root_count) {
  files.AddDrive(U'C', U"SYSTEM");
  files.AddDirectory(U"C:\\PICS");
  for (int n = 0; n < file_count; ++n) {
    files.AddFile(U"C:\\PICS\\" + RootName(n % root_count) +
                      FromHostBytes(std::to_string(n / root_count + 1)) + U".jpg",
                  "");
  }
}

double TimeRun(int file_count, int root_count, bool just_testing) {
  MemoryFileServices files;
  SeedPictures(files, file_count, root_count);
  RootList roots;
  const auto start = std::chrono::steady_clock::now();
  const Text moves =
      OrganizeRun(files, roots, {U"c:", U"C:\\PICS", U"2", true, just_testing}, nullptr);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (moves.empty()) std::fprintf(stderr, "the run moved nothing\n");
  return elapsed.count();
}

}  // namespace

}  // namespace quillmoor

int main(int argc, char** argv) {
  using namespace quillmoor;
  const int file_count = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int root_count = argc > 2 ? std::atoi(argv[2]) : 3000;
  if (file_count <= 0 || root_count <= 0) {
    std::fprintf(stderr, "usage: quillmoor_bench [files [roots]]\n");
    return 2;
  }
  std::printf("%-8s %9s %7s %12s %14s\n", "mode", "files", "roots", "seconds", "us per file");
  for (const bool just_testing : {true, false}) {
    for (const int files : {file_count / 10, file_count}) {
      const int roots = std::min(root_count, files);
      const double seconds = TimeRun(files, roots, just_testing);
      std::printf("%-8s %9d %7d %12.3f %14.2f\n", just_testing ? "testing" : "real", files, roots,
                  seconds, seconds * 1e6 / files);
    }
  }
  return 0;
}
