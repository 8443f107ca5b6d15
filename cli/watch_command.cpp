/*
 * Keeps one folder organized until a stop is asked for. Go finds the folder, holds it as watched
 * and starts the directory watch; Loop then waits for news and calls Run, steered by the RunEnd
 * that the last run gave. Run organizes the folder once, under a second hold of its own with the
 * purpose Run, which it drops at its end while the watch's hold stays. The host path that Go
 * stores is the one later runs use to find the folder.
 */
#include "cli/watch_command.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "cli/directory_run.h"
#include "cli/english_words.h"
#include "cli/folder_argument.h"
#include "cli/move_list_output.h"
#include "cli/organize_command.h"
#include "core/host_text.h"
#include "core/shown_name.h"
#include "platform/directory_watch.h"
#include "platform/settled_file_services.h"

namespace quillmoor {

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// How a run of the watch ended.
enum class RunEnd { Done, Waiting, Cut, Gone };

class Watch {
 public:
  // A negative settle time counts as 0.
  Watch(const WatchCommand& command, const WatchWorld& world)
      : command_(command), world_(world), settle_(seconds(std::max(0, command.settle_seconds))) {}

  int Go() {
    std::unique_ptr<DriveServices> files = world_.drives();
    const FolderPlace place = PlaceOfFolder(command_.directory, *files);
    const Result<std::string> host =
        place.directory ? files->HostPath(*place.directory) : Failure{FsStatus::NotFound};
    // A folder that could not be placed was turned into a failure above, so this one check covers
    // both cases and the message tells them apart.
    if (!host.Ok()) {
      Say(command_.directory + ": " + (place.directory ? "no such directory" : place.problem));
      return kExitUsage;
    }
    host_folder_ = *host;
    // Kept in a local of Go so that it lasts as long as Loop does.
    const std::unique_ptr<DirectoryHold> watching =
        world_.locks.TryHold(host_folder_, DirectoryLocks::Purpose::Watch);
    if (watching == nullptr) {
      Say(command_.directory + ": another quillmoor --watch is watching it already");
      return kExitUsage;
    }
    DirectoryWatch watch(host_folder_);
    // Started before Loop makes its first run, so that files arriving during that run can still
    // give news.
    if (!watch.Start()) {
      Say(command_.directory + ": cannot be watched");
      return kExitUsage;
    }
    return Loop(watch);
  }

 private:
  int Loop(DirectoryWatch& watch) {
    Say("watching " + command_.directory + ", organizing it once it has been quiet for " +
        std::to_string(settle_.count() / 1000) + " s");
    // Takes the files that are already there, without waiting for news.
    RunEnd end = Run();
    // A file left because it was still arriving is looked at again after the
    // settle time, then ever more rarely while it stays.
    milliseconds retry = settle_;
    while (!world_.stop_requested()) {
      if (end == RunEnd::Gone) {
        end = Return(watch);
        continue;
      }
      // Only a run that left files still arriving needs a timed look; otherwise -1 is passed and
      // the loop relies on news.
      FolderNews news = watch.Wait(end == RunEnd::Waiting ? retry : milliseconds(-1));
      if (news.stopped) continue;
      if (news.arrived || news.missed) {
        if (!Settle(watch, news)) continue;
        retry = settle_;
      } else if (news.Any() || end != RunEnd::Waiting) {
        // Only changes, such as the run's own moves: nothing new to take.
        if (news.gone) end = RunEnd::Gone;
        // `end` and `retry` stay as they are, so a pending retry starts its wait over at the same
        // length.
        continue;
      } else {
        // No news came in time, so the next wait doubles. With a settle time of 5 s the waits are
        // 5, 10, 20, 40, 80, 160, 320 and then 600 s.
        retry = std::min(retry * 2, kLongestRetry);
      }
      end = news.gone ? RunEnd::Gone : Run();
    }
    // A stop that came between runs, or while Run waited for its hold, gives 0; only a run cut
    // short gives 130.
    return end == RunEnd::Cut ? kExitInterrupted : kExitDone;
  }

  // Waits until the folder has been quiet for the settle time, or has gone;
  // false when a stop came first.
  bool Settle(DirectoryWatch& watch, FolderNews& news) {
    for (;;) {
      const FolderNews more = watch.Wait(settle_);
      if (world_.stop_requested()) return false;
      if (more.gone) {
        news.gone = true;
        return true;
      }
      // News of any kind starts the settle wait over, so with a settle time of 5 s a change every
      // 3 s keeps putting the run off.
      if (!more.Any() && !more.stopped) return true;
    }
  }

  // The folder has gone: says so, waits for it, and organizes it once back.
  RunEnd Return(DirectoryWatch& watch) {
    Say(command_.directory + ": gone; waiting for it to come back");
    if (!watch.WaitForReturn()) return RunEnd::Done;
    // The watch has to be started again on the folder that came back. If that fails, Gone makes
    // Loop call this method again.
    if (!watch.Start()) return RunEnd::Gone;
    Say(command_.directory + ": back");
    return Run();
  }

  RunEnd Run() {
    std::unique_ptr<DriveServices> files = world_.drives();
    const FolderPlace place = PlaceOfFolder(host_folder_, *files);
    if (!place.directory) return RunEnd::Gone;
    const Text& directory = *place.directory;
    // A GO or Undo of the same folder ends first.
    const std::unique_ptr<DirectoryHold> hold =
        HoldForRun(world_.locks, host_folder_, [this] { return !world_.stop_requested(); });
    // This wait has no time limit, so only a stop ends it. Nothing was begun, hence Done and not
    // Cut.
    if (hold == nullptr) return RunEnd::Done;

    RunChoices choices{DriveTextOf(*files, directory), directory, FromHostBytes(command_.minimum),
                       command_.upper_case, false};
    // A listing that fails counts as no sub-directories, and the run goes on without any to join.
    choices.joining_folders = files->ListSubdirectories(directory).ValueOr(std::vector<Text>{});
    SettledFileServices settled(*files, seconds(settle_.count() / 1000));
    // Read once, so that the record and the summary carry the same time.
    const std::string time = world_.now();
    const DirectoryRun run{world_.records,
                           files->HostPath(directory),
                           time,
                           RecordKind::Watch,
                           world_.stop_requested,
                           LinesTo(world_.out, command_.json, *files),
                           [this](const std::string& words) { Say(words); }};
    const DirectoryRunEnd end = RunDirectoryOnce(settled, choices, run);
    // A run that made no lines stays silent, or each retry would add a summary.
    if (end.counts.lines > 0) {
      if (command_.json) {
        world_.out(JsonGoSummary(directory, *files, end, false, end.stopped)
                       .AddHostBytes("time", time)
                       .Line());
      } else {
        Say(time + " " + command_.directory + ": " + GoSummary(end.counts, false));
      }
      if (end.cannot_undo) {
        Say("warning: this run cannot be undone: " + UndoFaultInWords(*end.cannot_undo));
      }
    }
    // A stop comes before files left arriving, so that Loop ends with 130.
    if (end.stopped) return RunEnd::Cut;
    if (end.left_arriving) return RunEnd::Waiting;
    return RunEnd::Done;
  }

  // The line names the folder, its control characters escaped.
  void Say(const std::string& line) { world_.err("quillmoor: " + ShownName(line) + "\n"); }

  static constexpr milliseconds kLongestRetry{10 * 60 * 1000};

  // Both are references, so the command and the world have to outlive the Watch.
  const WatchCommand& command_;
  const WatchWorld& world_;
  milliseconds settle_;
  std::string host_folder_;
};

}  // namespace

int RunWatchCommand(const WatchCommand& command, const WatchWorld& world) {
  return Watch(command, world).Go();
}

}  // namespace quillmoor
