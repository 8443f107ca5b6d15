#include "cli/stoppable_file_services.h"

namespace quillmoor {

bool StoppableFileServices::Stopping() {
  // Once stopped, stays stopped: a listing must not come back to life.
  stopped_ = stopped_ || stop_requested_();
  return stopped_;
}

FsStatus StoppableFileServices::MakeDriveCurrent(const Text& drive) {
  return files_.MakeDriveCurrent(drive);
}

FsStatus StoppableFileServices::MakeDirectoryCurrent(const Text& path) {
  return files_.MakeDirectoryCurrent(path);
}

FsStatus StoppableFileServices::StartListing(const Text& pattern) {
  if (Stopping()) return FsStatus::NotReady;
  return files_.StartListing(pattern);
}

std::optional<Text> StoppableFileServices::NextName() {
  if (Stopping()) return std::nullopt;
  return files_.NextName();
}

FsStatus StoppableFileServices::MakeDirectory(const Text& path) {
  if (Stopping()) return FsStatus::NotReady;
  return files_.MakeDirectory(path);
}

FsStatus StoppableFileServices::Move(const Text& from, const Text& to) {
  // A move always goes through: its name was listed before the stop, and the
  // run writes its line whatever the move gives.
  return files_.Move(from, to);
}

FsStatus StoppableFileServices::RemoveDirectory(const Text& path) {
  return files_.RemoveDirectory(path);
}

}  // namespace quillmoor
