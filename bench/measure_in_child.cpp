/*
 * Forks a child for each measurement, lets it do the work under an alarm, and carries the figures
 * back to the parent as raw bytes through a pipe. The parent turns what arrives, or how the child
 * ended, into a finished, failed or over-limit result. Rounds reduces several such results to one
 * median and one peak, and the print functions lay these out as table rows and ratios.
 */
#include "bench/measure_in_child.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace quillmoor {

Measured MeasureInChild(const std::function<bool(double& seconds)>& work) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {};
  // The child inherits a copy of the stdio buffers, so text still waiting in them could be printed
  // twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return {};
  if (child == 0) {
    ::close(pipe_fds[0]);
    ::alarm(kLimitSeconds);
    double seconds = -1;
    const auto start = std::chrono::steady_clock::now();
    const bool done = work(seconds);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // A count that the work set itself wins, 0 included; only a negative one gives way to the
    // outer clock.
    if (seconds < 0) seconds = elapsed.count();
    // A program that the work ran counts with its own peak.
    rusage usage{};
    rusage programs{};
    ::getrusage(RUSAGE_SELF, &usage);
    ::getrusage(RUSAGE_CHILDREN, &programs);
    // Linux gives both in KiB. The larger counts, not the sum: 80 MiB here and 300 MiB in a
    // program give 300.
    const double peak_kib = static_cast<double>(std::max(usage.ru_maxrss, programs.ru_maxrss));
    const Measured measured{done ? seconds : -1, peak_kib / 1024.0};
    const bool written = ::write(pipe_fds[1], &measured, sizeof measured) == sizeof measured;
    ::_exit(written ? 0 : 1);
  }
  ::close(pipe_fds[1]);
  Measured measured;
  // Blocks until the child has written or ended; a child that died first leaves a short read,
  // which becomes a failed result.
  if (::read(pipe_fds[0], &measured, sizeof measured) != sizeof measured) measured = {};
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A case stopped by the alarm keeps seconds at 120, so it enters the median and does not count
  // as failed.
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return {kLimitSeconds, 0, true};
  return measured;
}

bool Rounds::Failed() const {
  return rounds_.empty() || std::any_of(rounds_.begin(), rounds_.end(),
                                        [](const Measured& m) { return m.seconds < 0; });
}

double Rounds::MedianSeconds() const {
  if (Failed()) return -1;
  std::vector<double> seconds;
  for (const Measured& round : rounds_) seconds.push_back(round.seconds);
  std::sort(seconds.begin(), seconds.end());
  const size_t middle = seconds.size() / 2;
  // Sorted rounds 1, 2, 3, 10 give middle 2 and so (2 + 3) / 2 = 2.5; Failed() has already ruled
  // out an empty list.
  return seconds.size() % 2 == 1 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
}

double Rounds::PeakMib() const {
  double peak = 0;
  for (const Measured& round : rounds_) peak = std::max(peak, round.peak_mib);
  return peak;
}

bool Rounds::OverLimit() const {
  return std::any_of(rounds_.begin(), rounds_.end(),
                     [](const Measured& m) { return m.over_limit; });
}

void PrintHeading() {
  std::printf("%-22s %9s %7s %10s %12s %10s\n", "case", "files", "roots", "median s", "us per file",
              "peak MiB");
}

void PrintFigure(const std::string& what, int files, int roots, const Rounds& rounds) {
  if (rounds.Failed()) {
    std::printf("%-22s %9d %7d   failed\n", what.c_str(), files, roots);
    return;
  }
  const double seconds = rounds.MedianSeconds();
  std::printf("%-22s %9d %7d %s%9.3f %12.2f %10.1f\n", what.c_str(), files, roots,
              rounds.OverLimit() ? ">" : " ", seconds, seconds * 1e6 / files, rounds.PeakMib());
}

void PrintRatio(const std::string& what, double a, double b, const std::string& goal) {
  // A failed figure is -1, and a zero divisor has no ratio, so neither prints a line.
  if (a <= 0 || b <= 0) return;
  std::printf("  %-44s %6.2f   (goal %s)\n", what.c_str(), a / b, goal.c_str());
}

}  // namespace quillmoor
