#include "ui/listed_ahead.h"

#include <system_error>
#include <thread>
#include <utility>

namespace quillmoor {

namespace {

// The answer, given once: the next asking goes to the services.
template <class Answer>
Answer Taken(std::optional<Answer>& answer) {
  return *std::exchange(answer, std::nullopt);
}

}  // namespace

ListedAhead::ListedAhead(DriveServices& files, Text directory, Text patterns,
                         const std::function<void()>& meanwhile)
    : ForwardingDriveServices(files),
      files_(files),
      directory_(std::move(directory)),
      patterns_(std::move(patterns)) {
  // The other work only saves later work its time: should it fail, or no
  // thread start for it, that work is done later after all.
  std::optional<std::thread> other;
  try {
    other.emplace([&meanwhile] {
      try {
        if (meanwhile) meanwhile();
      } catch (...) {
      }
    });
  } catch (const std::system_error&) {
  }
  Read();
  if (other) other->join();
}

void ListedAhead::Read() {
  if (directory_.empty()) return;
  // Should reading fail without an answer, the window's own asking meets the
  // failure again, where the window deals with it.
  try {
    Result<Text> resolved = files_.ResolveDirectory(directory_);
    if (resolved.Ok()) {
      listed_ = *resolved;
      // As the window asks: the files only once the sub-directories are read.
      subdirectories_ = files_.ListSubdirectories(listed_);
      if (subdirectories_->Ok()) files_listed_ = files_.ListMatchingFiles(listed_, patterns_);
    }
    resolved_ = std::move(resolved);
  } catch (...) {
    Reaching();
  }
}

void ListedAhead::Reaching() {
  resolved_.reset();
  subdirectories_.reset();
  files_listed_.reset();
}

std::vector<Text> ListedAhead::DriveTexts() { return files_.DriveTexts(); }

char32_t ListedAhead::CurrentDrive() { return files_.CurrentDrive(); }

Result<Text> ListedAhead::ResolveDirectory(const Text& path) {
  if (resolved_ && path == directory_) return Taken(resolved_);
  return ForwardingDriveServices::ResolveDirectory(path);
}

Result<std::vector<Text>> ListedAhead::ListSubdirectories(const Text& directory) {
  if (subdirectories_ && directory == listed_) return Taken(subdirectories_);
  return ForwardingDriveServices::ListSubdirectories(directory);
}

Result<std::vector<Text>> ListedAhead::ListMatchingFiles(const Text& directory,
                                                         const Text& patterns) {
  if (files_listed_ && directory == listed_ && patterns == patterns_) return Taken(files_listed_);
  return ForwardingDriveServices::ListMatchingFiles(directory, patterns);
}

Result<std::string> ListedAhead::HostPath(const Text& path) { return files_.HostPath(path); }

Result<std::string> ListedAhead::ReadSmallHostFile(const std::string& host_path,
                                                   std::size_t largest,
                                                   std::chrono::steady_clock::time_point deadline,
                                                   std::stop_token stop) {
  return files_.ReadSmallHostFile(host_path, largest, deadline, std::move(stop));
}

}  // namespace quillmoor
