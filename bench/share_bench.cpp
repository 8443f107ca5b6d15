// The disk bench's cases on a slow network share: a folder mounted through
// the slow-share file system, every request answered after a fixed delay
// and none cached by the kernel. Each measurement gets a fresh mount, so the
// requests that the share counted are that case's own: the bare calls, the
// program as a user runs it (a testing and a real run), and the window's
// start-up with its two listings. Where each request is a round trip, the
// number of requests is the figure that matters; the goals are put as
// requests beside those of the bare calls.

#include "bench/share_bench.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "bench/bare_calls.h"
#include "bench/bench_programs.h"
#include "bench/command_line_run.h"
#include "bench/measure_in_child.h"
#include "bench/picture_tree.h"
#include "bench/slow_share_mount.h"
#if QUILLMOOR_BENCH_WINDOW
#include "bench/window_desktop.h"
#endif

namespace quillmoor {

namespace {

// One measurement on a fresh mount of `folder` at `mount`: the work's time,
// and in `counts` the requests it caused.
Measured OnShare(const std::string& folder, const std::string& mount, double delay_ms,
                 RequestCounts& counts, const std::function<bool(double&)>& work) {
  ::sync();
  SlowShareMount share(kSlowShareProgram, folder, mount, delay_ms);
  if (!share.Mounted()) {
    std::fprintf(stderr, "%s\n", share.Why().c_str());
    return {};
  }
  const Measured measured = MeasureInChild(work);
  counts = share.Unmount();
  return measured;
}

unsigned long long Answered(const RequestCounts& counts) {
  const auto all = counts.find("answered");
  return all == counts.end() ? 0 : all->second;
}

// "answered 46: LOOKUP 3, OPENDIR 1, ..." divided by `per` each.
void PrintRequests(const char* what, const RequestCounts& counts, double per) {
  std::printf("  %-26s %9.2f:", what, static_cast<double>(Answered(counts)) / per);
  const char* separator = " ";
  for (const auto& [kind, count] : counts) {
    if (kind == "answered") continue;
    std::printf("%s%s %.2f", separator, kind.c_str(), static_cast<double>(count) / per);
    separator = ", ";
  }
  std::printf("\n");
}

void PrintRequestGoal(const std::string& what, unsigned long long requests,
                      const std::string& goal_what, unsigned long long goal) {
  std::printf("  %-44s %6llu   (goal <= %llu: %s)\n", what.c_str(), requests, goal,
              goal_what.c_str());
}

}  // namespace

int RunShareBench(int argc, char** argv) {
  const int file_count = argc > 1 ? std::atoi(argv[1]) : 15000;
  const int root_count = argc > 2 ? std::atoi(argv[2]) : 450;
  const std::string parent = argc > 3 ? argv[3] : "/tmp";
  const int round_count = argc > 4 ? std::atoi(argv[4]) : 5;
  const double delay_ms = argc > 5 ? std::atof(argv[5]) : 1;
  if (file_count < 10 || root_count <= 0 || round_count <= 0 || delay_ms < 0) {
    std::fprintf(stderr,
                 "usage: quillmoor_disk_bench --share [files [roots [folder [rounds [delay "
                 "ms]]]]]\n");
    return 2;
  }
  if (kSlowShareProgram[0] == '\0' || kProgram[0] == '\0') {
    std::fprintf(stderr, "the slow share needs the program and FUSE's library (libfuse3-dev)\n");
    return 1;
  }
  if (const std::string why = WhySlowSharesCannotMount(); !why.empty()) {
    std::fprintf(stderr, "no slow share: %s\n", why.c_str());
    return 1;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string work = parent + "/quillmoor-share-bench-XXXXXX";
  if (::mkdtemp(work.data()) == nullptr) {
    std::perror(work.c_str());
    return 1;
  }
  const std::string mount = work + "/share";
  std::filesystem::create_directory(mount);

  std::printf("a slow share answering after %g ms, trees in %s, %d rounds, medians\n", delay_ms,
              work.c_str(), round_count);
  PrintHeading();
  const std::string kept = work + "/kept", bare = work + "/bare", program = work + "/program";
  std::map<std::string, Rounds> rounds;
  std::map<std::string, RequestCounts> requests;  // of the last round
  const auto measure = [&](const char* name, const std::string& folder,
                           const std::function<bool(double&)>& work_on_share) {
    rounds[name].Add(OnShare(folder, mount, delay_ms, requests[name], work_on_share));
  };
  for (int round = 0; round < round_count; ++round) {
    if (!MakePictureTree(kept + "/PICS", file_count, root_count) ||
        !MakePictureTree(bare + "/PICS", file_count, root_count) ||
        !MakePictureTree(program + "/PICS", file_count, root_count)) {
      std::fprintf(stderr, "could not make the trees in %s\n", work.c_str());
      std::filesystem::remove_all(work);
      return 1;
    }
    measure("bare readdir", kept,
            [&](double&) { return BareReaddir(mount + "/PICS", file_count); });
    measure("command line, testing", kept, [&](double&) {
      return RunCommandLineOrganize(kProgram, mount + "/PICS", true, work + "/home");
    });
#if QUILLMOOR_BENCH_WINDOW
    measure("window start-up", kept,
            [&](double& seconds) { return StartUpWindow(mount, file_count, seconds); });
#endif
    measure("bare calls", bare,
            [&](double&) { return BareMkdirAndRename(mount + "/PICS", file_count, root_count); });
    measure("command line", program, [&](double&) {
      return RunCommandLineOrganize(kProgram, mount + "/PICS", false, work + "/home");
    });
    for (const std::string& tree : {kept, bare, program}) std::filesystem::remove_all(tree);
  }

  const double moved = MovedFileCount(file_count, root_count);
  for (const auto& [name, figure] : rounds) PrintFigure(name, file_count, root_count, figure);
  std::printf("requests the share answered (last round), in all and by kind:\n");
  for (const auto& [name, counts] : requests) PrintRequests(name.c_str(), counts, 1);
  std::printf("requests per moved file (%.0f moved):\n", moved);
  for (const char* name : {"bare calls", "command line"})
    PrintRequests(name, requests[name], moved);

  const auto median = [&](const char* name) { return rounds[name].MedianSeconds(); };
  PrintRatio("command line / bare calls", median("command line"), median("bare calls"), "<= 1.1");
  PrintRatio("command line requests per moved file",
             static_cast<double>(Answered(requests["command line"])), moved, "<= 3.4");
  const unsigned long long listing = Answered(requests["bare readdir"]);
  PrintRequestGoal("command line, testing: requests", Answered(requests["command line, testing"]),
                   "a listing + 10", listing + 10);
#if QUILLMOOR_BENCH_WINDOW
  PrintRequestGoal("window start-up: requests", Answered(requests["window start-up"]),
                   "two listings + 10", 2 * listing + 10);
#endif
  std::filesystem::remove_all(work);
  return 0;
}

}  // namespace quillmoor
