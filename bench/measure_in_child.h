#pragma once

// Measurements that each run in a process of their own, so that each peak of
// memory is the measured work's own, and the medians of several rounds.

#include <functional>
#include <string>
#include <vector>

namespace quillmoor {

struct Measured {
  double seconds = -1;  // below 0 when the work failed
  double peak_mib = 0;
  bool over_limit = false;  // stopped at kLimitSeconds, which `seconds` holds
};

/// No measurement takes longer: a case gone slow by orders of magnitude shows
/// as over the limit instead of holding the bench for hours.
inline constexpr unsigned kLimitSeconds = 120;

/// Runs `work` in a child process and gives its time and its peak memory.
/// `work` returns whether it did what it should; its time is its own count of
/// the seconds that matter, or below 0 to have the whole call timed.
[[nodiscard]] Measured MeasureInChild(const std::function<bool(double& seconds)>& work);

/// The rounds of one figure: the median time and the highest peak. A failed
/// round fails the figure.
class Rounds {
 public:
  void Add(const Measured& round) { rounds_.push_back(round); }
  [[nodiscard]] bool Failed() const;
  [[nodiscard]] double MedianSeconds() const;
  [[nodiscard]] double PeakMib() const;
  [[nodiscard]] bool OverLimit() const;

 private:
  std::vector<Measured> rounds_;
};

/// Prints one line of the table that PrintHeading heads.
void PrintHeading();
void PrintFigure(const std::string& what, int files, int roots, const Rounds& rounds);

/// Prints "a / b = ratio (goal)" when both figures exist.
void PrintRatio(const std::string& what, double a, double b, const std::string& goal);

}  // namespace quillmoor
