#include "core/stoppable_file_services.h"

namespace quillmoor {

bool StoppableFileServices::Stopping() {
  // Once stopped, stays stopped: a listing must not come back to life.
  stopped_ = stopped_ || stop_requested_();
  return stopped_;
}

FsStatus StoppableFileServices::StartListing(const Text& pattern) {
  if (Stopping()) return FsStatus::NotReady;
  return ForwardingFileServices::StartListing(pattern);
}

bool StoppableFileServices::NextNameInto(Text& name) {
  if (Stopping()) return false;
  return ForwardingFileServices::NextNameInto(name);
}

FsStatus StoppableFileServices::MakeDirectory(const Text& path) {
  if (Stopping()) return FsStatus::NotReady;
  return ForwardingFileServices::MakeDirectory(path);
}

}  // namespace quillmoor
