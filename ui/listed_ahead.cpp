#include "ui/listed_ahead.h"

#include <system_error>
#include <utility>

namespace quillmoor {

namespace {

// The answer, given once: the next asking goes to the services.
template <class Answer>
Answer Taken(std::optional<Answer>& answer) {
  return *std::exchange(answer, std::nullopt);
}

}  // namespace

ListedAhead::ListedAhead(DriveServices& files, Text directory, Text patterns)
    : ForwardingDriveServices(files),
      files_(files),
      directory_(std::move(directory)),
      patterns_(std::move(patterns)),
      drive_texts_(files.DriveTexts()),
      current_drive_(files.CurrentDrive()) {
  if (directory_.empty()) return;
  // The reading only saves the window its time: should no thread start for
  // it, it is done here.
  try {
    reading_ = std::thread([this] { Read(); });
  } catch (const std::system_error&) {
    Read();
  }
}

ListedAhead::~ListedAhead() { WaitForReading(); }

void ListedAhead::WaitForReading() {
  if (reading_.joinable()) reading_.join();
}

void ListedAhead::Read() {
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
    resolved_.reset();
    subdirectories_.reset();
    files_listed_.reset();
  }
}

void ListedAhead::Reaching() {
  WaitForReading();
  drive_texts_.reset();
  current_drive_.reset();
  resolved_.reset();
  subdirectories_.reset();
  files_listed_.reset();
}

std::vector<Text> ListedAhead::DriveTexts() {
  if (drive_texts_) return *drive_texts_;
  WaitForReading();
  return files_.DriveTexts();
}

char32_t ListedAhead::CurrentDrive() {
  if (current_drive_) return *current_drive_;
  WaitForReading();
  return files_.CurrentDrive();
}

Result<Text> ListedAhead::ResolveDirectory(const Text& path) {
  WaitForReading();
  if (resolved_ && path == directory_) return Taken(resolved_);
  return ForwardingDriveServices::ResolveDirectory(path);
}

Result<std::vector<Text>> ListedAhead::ListSubdirectories(const Text& directory) {
  WaitForReading();
  if (subdirectories_ && directory == listed_) return Taken(subdirectories_);
  return ForwardingDriveServices::ListSubdirectories(directory);
}

Result<std::vector<Text>> ListedAhead::ListMatchingFiles(const Text& directory,
                                                         const Text& patterns) {
  WaitForReading();
  if (files_listed_ && directory == listed_ && patterns == patterns_) return Taken(files_listed_);
  return ForwardingDriveServices::ListMatchingFiles(directory, patterns);
}

Result<std::string> ListedAhead::HostPath(const Text& path) {
  WaitForReading();
  return files_.HostPath(path);
}

Result<std::string> ListedAhead::ReadSmallHostFile(const std::string& host_path,
                                                   std::size_t largest,
                                                   std::chrono::steady_clock::time_point deadline,
                                                   std::stop_token stop) {
  return files_.ReadSmallHostFile(host_path, largest, deadline, std::move(stop));
}

}  // namespace quillmoor
