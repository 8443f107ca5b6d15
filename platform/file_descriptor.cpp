/*
 * Whenever the number leaves the object, fd_ becomes -1 in the same step, so Close, Release and
 * the destructor can follow one another without a second close.
 */
#include "platform/file_descriptor.h"

#include <utility>

#include "platform/system_calls.h"

namespace quillmoor {

FileDescriptor::~FileDescriptor() { (void)Close(); }

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : calls_(other.calls_), fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this test a self-assignment would close the descriptor.
  if (this != &other) {
    (void)Close();
    calls_ = other.calls_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

Result<> FileDescriptor::Close() {
  if (fd_ < 0) {
    return {};
  }
  return calls_->Close(std::exchange(fd_, -1));
}

int FileDescriptor::Release() { return std::exchange(fd_, -1); }

}  // namespace quillmoor
