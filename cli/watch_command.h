#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cli/command_line.h"
#include "core/directory_locks.h"
#include "core/drive_services.h"
#include "core/record_folder.h"

namespace quillmoor {

/// What a watch works with. The drives are made afresh for each run, so a
/// card put back under another mount point is found again.
struct WatchWorld {
  std::function<std::unique_ptr<DriveServices>()> drives;
  RecordFolder& records;
  DirectoryLocks& locks;
  std::function<std::string()> now;  // the time for records and summaries
  std::function<bool()> stop_requested;
  std::function<void(const std::string&)> out;  // written at once
  std::function<void(const std::string&)> err;
};

/// `--watch DIR`: organizes DIR at once, then again whenever files have
/// arrived and DIR has been quiet for the settle time, until a stop is asked
/// for. A root whose sub-directory is already in DIR takes its new files
/// whatever its count; a file still being written waits for a later run.
/// Gives the exit status: 0 once stopped between runs, 130 when the stop cut
/// a run short, 2 when DIR cannot be watched or another watch has it.
[[nodiscard]] int RunWatchCommand(const WatchCommand& command, const WatchWorld& world);

}  // namespace quillmoor
