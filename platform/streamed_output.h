#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace quillmoor {

/// Writes what it is given to a descriptor from a thread of its own, within
/// a few milliseconds: what came while one write was in hand, or during the
/// short pause after it, goes out together in the next. So a long run's
/// lines can be followed as they come (tail -f) without a call for every
/// line. A writer that falls far behind (a pipe nobody reads) holds the
/// giver back, so what waits stays small. What waits is written before it
/// goes.
class StreamedOutput {
 public:
  static constexpr std::chrono::milliseconds kPause{2};
  // Enough for a write to carry many lines; little enough that the two
  // texts that take turns, the one waiting and the one being written, touch
  // few fresh pages.
  static constexpr std::size_t kMostWaiting = std::size_t{256} << 10;

  explicit StreamedOutput(int fd);
  ~StreamedOutput();
  StreamedOutput(const StreamedOutput&) = delete;
  StreamedOutput& operator=(const StreamedOutput&) = delete;

  void Write(std::string_view bytes);
  /// Returns once everything given so far is written (or failed).
  void Flush();
  /// 0, or the error of the first write that failed.
  [[nodiscard]] int Error();

 private:
  void WriteAsTheyCome();
  // Writes what waits, in the order it was given; called with `writing_` held.
  void WriteWaiting();

  int fd_;
  std::mutex writing_;               // one write at a time, in order
  std::mutex mutex_;                 // the fields below
  std::condition_variable arrived_;  // the writer waits: for bytes, or in its pause
  std::condition_variable room_;     // a giver held back waits
  std::string waiting_;
  bool writer_idle_ = false;  // waiting for bytes, to be woken when they come
  std::string in_hand_;       // the writer's, under `writing_`
  bool ending_ = false;
  int error_ = 0;
  std::thread writer_;
};

}  // namespace quillmoor
