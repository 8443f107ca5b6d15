// Times the organizing run on the in-memory double: N files over R roots, in
// testing mode and in a real run, at a tenth of N and at N, so that how the
// time grows with the number of files shows; beside each time, the most heap
// the run held above the seeded files (what the double adds as it records
// each call and moves each file included). Last, what the lines of a move
// list cost, held as the run keeps them, against the text they are written as.
//
//   quillmoor_bench [files [roots]]     (defaults 100000 3000)

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "core/host_text.h"
#include "core/organize_run.h"
#include "tests/support/memory_file_services.h"
#include "tests/support/seeding_fault.h"

namespace {

// The heap this program holds, and the most it held since the last reset.
std::atomic<std::size_t> held_bytes{0};
std::atomic<std::size_t> peak_bytes{0};

void* Allocate(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  const std::size_t held = held_bytes += malloc_usable_size(block);
  for (std::size_t peak = peak_bytes;
       held > peak && !peak_bytes.compare_exchange_weak(peak, held);) {
  }
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  held_bytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace quillmoor {

// A seeding mistake would time a run over the wrong files: stop.
void ReportSeedingFault(const std::string& message) {
  std::fprintf(stderr, "seeding: %s\n", message.c_str());
  std::exit(2);
}

namespace {

constexpr double kMib = 1024.0 * 1024.0;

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

RunChoices Choices(bool just_testing) { return {U"c:", U"C:\\PICS", U"2", true, just_testing}; }

struct Measured {
  double seconds = 0;
  double peak_mib = 0;  // above the heap held when the run began
};

Measured MeasureRun(int file_count, int root_count, bool just_testing) {
  MemoryFileServices files;
  SeedPictures(files, file_count, root_count);
  RootList roots;
  const std::size_t before = held_bytes;
  peak_bytes = before;
  const auto start = std::chrono::steady_clock::now();
  const Text moves = OrganizeRun(files, roots, Choices(just_testing), nullptr);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (moves.empty()) std::fprintf(stderr, "the run moved nothing\n");
  return {elapsed.count(), static_cast<double>(peak_bytes - before) / kMib};
}

// The heap a move list holds, a line, as a testing run over the seeded
// pictures makes it root by root, and that of its text.
void PrintLineCost(int file_count, int root_count) {
  const std::size_t before = held_bytes;
  MoveList list;
  for (int root = 0; root < root_count; ++root) {
    Text folder = RootName(root);
    folder[0] = U'P';
    for (int n = root; n < file_count; n += root_count) {
      const Text name =
          RootName(root) + FromHostBytes(std::to_string(n / root_count + 1)) + U".jpg";
      Text moved_name = name;
      moved_name[0] = U'P';
      list.Add({name, moved_name, U"C:\\PICS\\" + folder, StepEnd::WouldMove});
    }
  }
  const std::size_t with_lines = held_bytes;
  const Text text = MoveListText(list);
  const std::size_t with_text = held_bytes;
  const double lines = static_cast<double>(list.size());
  const double list_per_line = static_cast<double>(with_lines - before) / lines;
  const double text_per_line = static_cast<double>(with_text - with_lines) / lines;
  std::printf("move list of %zu lines: %.1f bytes a line, its text %.1f (%zu characters)\n",
              list.size(), list_per_line, text_per_line, text.size());
  std::printf("  list / text  %.2f   (goal <= 1)\n", list_per_line / text_per_line);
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
  std::printf("%-8s %9s %7s %12s %14s %14s\n", "mode", "files", "roots", "seconds", "us per file",
              "peak heap MiB");
  for (const bool just_testing : {true, false}) {
    for (const int files : {file_count / 10, file_count}) {
      const int roots = std::min(root_count, files);
      const Measured run = MeasureRun(files, roots, just_testing);
      std::printf("%-8s %9d %7d %12.3f %14.2f %14.1f\n", just_testing ? "testing" : "real", files,
                  roots, run.seconds, run.seconds * 1e6 / files, run.peak_mib);
    }
  }
  PrintLineCost(file_count, std::min(root_count, file_count));
  return 0;
}
