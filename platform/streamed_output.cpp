#include "platform/streamed_output.h"

#include <unistd.h>

#include <cerrno>

#include "platform/signal_free_thread.h"

namespace quillmoor {

StreamedOutput::StreamedOutput(int fd)
    : fd_(fd), writer_(SignalFreeThread([this] { WriteAsTheyCome(); })) {}

StreamedOutput::~StreamedOutput() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  arrived_.notify_all();
  writer_.join();
}

void StreamedOutput::Write(std::string_view bytes) {
  std::unique_lock lock(mutex_);
  if (waiting_.size() >= kMostWaiting) {
    // A writer in its pause ends it: a giver held back has nothing to wait
    // for but the next write.
    arrived_.notify_all();
    room_.wait(lock, [this] { return waiting_.size() < kMostWaiting; });
  }
  waiting_ += bytes;
  // A writer in its pause takes them when the pause ends, unwoken.
  if (writer_idle_) {
    writer_idle_ = false;
    arrived_.notify_all();
  }
}

void StreamedOutput::Flush() {
  const std::lock_guard lock(writing_);
  WriteWaiting();
}

int StreamedOutput::Error() {
  const std::lock_guard lock(mutex_);
  return error_;
}

void StreamedOutput::WriteWaiting() {
  {
    const std::lock_guard lock(mutex_);
    in_hand_.swap(waiting_);
  }
  room_.notify_all();
  std::string_view left = in_hand_;
  while (!left.empty()) {
    const ssize_t written = ::write(fd_, left.data(), left.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      const std::lock_guard lock(mutex_);
      if (error_ == 0) error_ = errno;
      break;
    }
    left.remove_prefix(static_cast<size_t>(written));
  }
  in_hand_.clear();
}

void StreamedOutput::WriteAsTheyCome() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      writer_idle_ = waiting_.empty();
      arrived_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
      writer_idle_ = false;
      if (ending_ && waiting_.empty()) return;
    }
    {
      const std::lock_guard lock(writing_);
      WriteWaiting();
    }
    // A pause, so that the lines that come meanwhile go out in one write;
    // cut short when so much waits that the giver is held back.
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, kPause, [this] { return ending_ || waiting_.size() >= kMostWaiting; });
  }
}

}  // namespace quillmoor
