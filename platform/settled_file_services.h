#pragma once

#include <chrono>

#include "core/forwarding_drive_services.h"

namespace quillmoor {

/// Drive services for a watch, which must never take a file that is still
/// arriving: a file that another process holds open for writing, or whose
/// size or times changed within `settle` of now, is left where it is and its
/// move fails with BeingWritten, so that it waits for the watch's next run.
/// A same-drive move would not hurt such a file (it is a rename), but it
/// would file away half a picture.
class SettledFileServices : public ForwardingDriveServices {
 public:
  SettledFileServices(DriveServices& files, std::chrono::seconds settle)
      : ForwardingDriveServices(files), settle_(settle) {}

  [[nodiscard]] FsStatus Move(const Text& from, const Text& to) override;

 private:
  std::chrono::seconds settle_;
};

/// Whether the file at `host_path` is still arriving: open for writing in
/// another process (a read lease is refused then), or changed within
/// `settle` of now. A file that cannot be looked at is not: its move then
/// says what is wrong with it.
[[nodiscard]] bool StillArriving(const std::string& host_path, std::chrono::seconds settle);

}  // namespace quillmoor
