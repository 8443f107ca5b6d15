// Picture folders live on network shares, and a share can go away in the
// middle of a GO or an Undo: its server stops answering and the kernel fails
// every request. The share here is a FUSE folder whose process is killed.
// No file may be lost or stand twice, every line must say what happened,
// the run must say it stopped early, and once the share is back Undo must
// take back whatever moved, with the same layer the window keeps.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "bench/picture_tree.h"
#include "bench/slow_share_mount.h"
#include "core/forwarding_run_observer.h"
#include "core/go_recorder.h"
#include "core/host_text.h"
#include "core/organize_run.h"
#include "core/undo_go.h"
#include "platform/posix_file_services.h"
#include "tests/platform/temporary_drives.h"
#include "tests/support/memory_record_folder.h"

namespace quillmoor {

namespace {

constexpr char kSlowShare[] = QUILLMOOR_SLOW_SHARE;
constexpr int kFiles = 60;
constexpr int kRoots = 6;

// Where the share is killed: right after the n-th move of a GO or an Undo,
// or a moment later, while the next move waits for its answer.
struct Kill {
  const char* name;
  int after_move;
  bool during_next_move;
};

void PrintTo(const Kill& kill, std::ostream* out) { *out << kill.name; }

std::string LowerCased(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Hears the run as its record does, and kills the share after a move.
class KillingObserver : public ForwardingRunObserver {
 public:
  KillingObserver(RunObserver& recorder, int after, std::function<void()> kill)
      : ForwardingRunObserver(recorder), after_(after), kill_(std::move(kill)) {}
  void Moved(std::size_t move, FsStatus result) override {
    ForwardingRunObserver::Moved(move, result);
    if (++moves_ == after_) kill_();
  }

 private:
  int after_;
  int moves_ = 0;
  std::function<void()> kill_;
};

class ShareGone : public ::testing::TestWithParam<Kill> {
 protected:
  void SetUp() override {
    if (kSlowShare[0] == '\0') GTEST_SKIP() << "the slow share was not built (no libfuse3-dev)";
    if (const std::string why = WhySlowSharesCannotMount(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(MakePictureTree(Folder() + "/PICS", kFiles, kRoots));
    std::filesystem::create_directory(mount_);
    share_.emplace(kSlowShare, Folder(), mount_);
    if (!share_->Mounted()) GTEST_SKIP() << share_->Why();
  }

  void TearDown() override {
    if (killer_.joinable()) killer_.join();
  }

  [[nodiscard]] std::string Folder() const { return folder_.Path() + "/share"; }

  // Kills the share now, or from another thread a moment later.
  void KillShare(bool later) {
    if (!later) {
      share_->Kill();
      return;
    }
    killer_ = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      share_->Kill();
    });
  }

  void ShareBack() {
    if (killer_.joinable()) killer_.join();
    ASSERT_TRUE(share_->Remount()) << share_->Why();
  }

  // A real run on Q:\PICS with its record, heard by the observer that
  // `heard_by` makes of the recorder.
  RunOutcome Go(int kill_after, bool later) {
    RootList roots;
    GoRecorder recorder(records_, files_.HostPath(U"Q:\\PICS"), "2026-12-22T08:00:00Z");
    KillingObserver observer(recorder, kill_after, [=, this] { KillShare(later); });
    RunOutcome outcome =
        OrganizeRun(files_, roots, {U"q:", U"Q:\\PICS", U"2", true, false}, nullptr, observer);
    recorder.Finish();
    return outcome;
  }

  // Each file of the tree by its name in lower case, with every place the
  // share's folder holds it: "." for PICS itself, or a sub-directory.
  [[nodiscard]] std::map<std::string, std::multiset<std::string>> Places() const {
    std::map<std::string, std::multiset<std::string>> places;
    const std::filesystem::path pictures = Folder() + "/PICS";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) {
      if (!entry.is_regular_file()) continue;
      places[LowerCased(entry.path().filename().string())].insert(
          entry.path().parent_path().lexically_relative(pictures).string());
    }
    return places;
  }

  // Every file of the tree stands exactly once, in PICS when `all_back`.
  void ExpectEachFileOnce(bool all_back) const {
    const auto places = Places();
    EXPECT_EQ(places.size(), static_cast<size_t>(kFiles));
    for (const auto& [name, where] : places) {
      EXPECT_EQ(where.size(), 1U) << name;
      if (all_back) {
        EXPECT_TRUE(where.contains(".")) << name;
      }
    }
  }

  // Every line of a move list says where its file is: "Name--> Q:\PICS\Root"
  // in its sub-directory, "name<-- Q:\PICS\Root\Name" back in PICS, and one
  // line, the last, why it stayed. A share killed during a move's round trip
  // may have made the move before it died, so that line's file may be in
  // either place.
  void ExpectTruthfulLines(const Text& move_list, bool undoing, bool last_may_be_either) const {
    const std::string arrow = undoing ? "<-- " : "--> ";
    const std::string stayed = undoing ? " (not put back: the drive cannot be reached)"
                                       : " (not moved: the drive cannot be reached)";
    const auto places = Places();
    const std::string lines = ToHostBytes(move_list);
    int stayed_lines = 0;
    for (size_t start = 0, end; (end = lines.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
      const std::string line = lines.substr(start, end - start);
      EXPECT_EQ(stayed_lines, 0) << "a line after the one that stayed: " << line;
      const size_t arrow_at = line.find(arrow);
      ASSERT_NE(arrow_at, std::string::npos) << line;
      const auto where = places.find(LowerCased(line.substr(0, arrow_at)));
      ASSERT_NE(where, places.end()) << line;
      const bool in_pictures = where->second.contains(".");
      if (line.find(" (not ") != std::string::npos) {
        ++stayed_lines;
        EXPECT_TRUE(line.ends_with(stayed)) << line;
        if (!last_may_be_either) {
          EXPECT_EQ(in_pictures, !undoing) << line;
        }
      } else {
        EXPECT_EQ(in_pictures, undoing) << line;
      }
    }
    EXPECT_EQ(stayed_lines, 1) << "once the share is gone, one move fails and no more:\n" << lines;
  }

  TemporaryFolder folder_;
  std::string mount_ = folder_.Path() + "/mounted";
  std::optional<SlowShareMount> share_;
  std::thread killer_;
  // The layer a window keeps for its whole life, across the share's going;
  // it lets go of the share's folders before the share is unmounted.
  PosixFileServices files_{DrivesFromFolders({{U'Q', mount_}})};
  MemoryRecordFolder records_;
};

TEST_P(ShareGone, AGoStopsEarlyLosingNothingAndIsUndoneOnceTheShareIsBack) {
  const Kill kill = GetParam();
  const RunOutcome outcome = Go(kill.after_move, kill.during_next_move);
  EXPECT_TRUE(outcome.counts.stopped_early);
  EXPECT_GE(outcome.counts.moved, kill.after_move);
  EXPECT_LT(outcome.counts.moved + outcome.counts.not_moved, kFiles);
  ShareBack();
  ExpectEachFileOnce(false);
  ExpectTruthfulLines(MoveListText(outcome.lines), false, kill.during_next_move);

  const UndoOutcome undone = UndoLastGo(files_, records_, nullptr, nullptr, nullptr);
  ASSERT_FALSE(undone.failure);
  EXPECT_FALSE(undone.stopped_early);
  EXPECT_EQ(undone.not_put_back, 0) << ToHostBytes(MoveListText(undone.lines));
  ExpectEachFileOnce(true);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder() + "/PICS"),
                          std::filesystem::directory_iterator()),
            kFiles)
      << "every sub-directory the GO made is gone";
}

TEST_P(ShareGone, AnUndoStopsEarlyLosingNothingAndTheNextUndoFinishesOnceTheShareIsBack) {
  const Kill kill = GetParam();
  const RunOutcome went = Go(kFiles + 1, false);
  ASSERT_EQ(went.counts.moved, kFiles);

  int put_back = 0;
  const UndoOutcome cut = UndoLastGo(
      files_, records_, nullptr,
      [&](int, int) {
        if (++put_back == kill.after_move) KillShare(kill.during_next_move);
      },
      nullptr);
  EXPECT_TRUE(cut.stopped_early);
  EXPECT_GE(cut.put_back, kill.after_move);
  EXPECT_LT(cut.put_back + cut.not_put_back, kFiles);
  ShareBack();
  ExpectEachFileOnce(false);
  ExpectTruthfulLines(MoveListText(cut.lines), true, kill.during_next_move);

  const UndoOutcome finished = UndoLastGo(files_, records_, nullptr, nullptr, nullptr);
  ASSERT_FALSE(finished.failure) << "the GO whose Undo was cut short is still there to undo";
  EXPECT_FALSE(finished.stopped_early);
  EXPECT_EQ(finished.not_put_back, 0) << ToHostBytes(MoveListText(finished.lines));
  ExpectEachFileOnce(true);
}

INSTANTIATE_TEST_SUITE_P(Killed, ShareGone,
                         ::testing::Values(Kill{"BetweenTwoMoves", 7, false},
                                           Kill{"DuringAMove", 23, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace quillmoor
