#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/run_plan.h"
#include "core/text.h"

namespace quillmoor {

/// What a record says of one GO: where and when, the sub-directories and
/// moves it planned, and what is known of how they went.
///
/// The record is plain text, one line a fact, fields split by a tab, each
/// name as its host bytes with "\" and control bytes written "\xHH":
///   quillmoor-go-record<TAB>1               the version, always first
///   time<TAB>2026-12-22T07:58:31Z
///   directory<TAB>/home/ann/PICS            the chosen directory's host folder
///   folder<TAB>Beach                        a sub-directory, numbered from 0
///   move<TAB>0<TAB>beach01.jpg<TAB>Beach01.jpg   into folder 0, old and new name
///   plan<TAB>1<TAB>1                        the plan's end: folders and moves
/// written and flushed before the first move, then, as the GO goes on:
///   making<TAB>0                            the GO is about to make folder 0
///   made<TAB>0                              and made it
///   extra<TAB>0<TAB>beach03.jpg<TAB>Beach03.jpg  a move the plan lacked
///   failed<TAB>2                            move 2 (the plan's, then extras) did not happen
///   done                                    the GO ended
/// and by Undo, at its end:
///   undone                                  every file is back, or gone for good
/// or, when files stayed behind, one line a file and a count that ends them:
///   stayed<TAB>3                            move 3 stayed where GO put it
///   partly<TAB>1                            the 1 file of the lines above stayed
/// A later Undo tries only the files of the last such block.
/// A last line without its line end was cut short by a kill and is ignored.
/// A "making" line that is the last line tells of a kill once the folder was
/// being made, before the next line was written (a "made" line goes out with
/// the line after it): the folder may be the GO's.
struct GoRecord {
  std::string time;
  std::string directory;  // the host folder, in the host's bytes
  std::vector<Text> sub_directories;
  PlannedMoves moves;        // the plan's, then the extras in order
  std::size_t planned = 0;   // how many of `moves` are the plan's
  std::vector<bool> made;    // by sub-directory, also the one cut short while made
  std::vector<bool> failed;  // by move
  bool done = false;
  bool undone = false;
  // Set once an Undo ended with files left behind: the moves it left.
  std::optional<std::vector<std::size_t>> stayed;

  /// The moves not known to have failed: those that may have taken place.
  [[nodiscard]] int FilesMoved() const;
  /// The moves the next Undo tries: those the last Undo left behind, else
  /// every move that may have taken place.
  [[nodiscard]] std::vector<std::size_t> MovesToPutBack() const;
};

/// Hands the record's first bytes to `put` a line at a time: its version,
/// time, directory and plan.
void WriteGoRecordPlan(const std::string& time, const std::string& directory, const RunPlan& plan,
                       const std::function<void(std::string_view)>& put);
/// The same bytes, whole.
[[nodiscard]] std::string GoRecordPlanText(const std::string& time, const std::string& directory,
                                           const RunPlan& plan);
[[nodiscard]] std::string MakingLine(std::size_t sub_directory);
[[nodiscard]] std::string MadeLine(std::size_t sub_directory);
[[nodiscard]] std::string ExtraLine(const PlannedMove& move);
[[nodiscard]] std::string FailedLine(std::size_t move);
inline constexpr std::string_view kDoneLine = "done\n";
inline constexpr std::string_view kUndoneLine = "undone\n";
/// The lines of an Undo that left the moves `stayed` behind.
[[nodiscard]] std::string StayedLines(const std::vector<std::size_t>& stayed);

/// Reads a record line by line, as its folder hands the lines over, so that
/// a bad record is refused at its first bad line.
class GoRecordReader {
 public:
  /// `why` gets the reason of a record that is refused.
  explicit GoRecordReader(Text& why);
  /// Takes the record's next line, without its line end; false once the
  /// record is known to be bad.
  [[nodiscard]] bool Take(std::string_view line);
  /// The record, once its last whole line has been taken; nullopt for a bad
  /// one, or one cut off within its plan.
  [[nodiscard]] std::optional<GoRecord> End();

 private:
  enum class Step { Version, Time, Directory, Plan, Progress, Bad };
  bool Fail(const Text& why);
  bool Head(const std::vector<std::string_view>& time,
            const std::vector<std::string_view>& directory);
  bool PlanLine(const std::vector<std::string_view>& fields);
  bool PlanEnd(const std::vector<std::string_view>& fields);
  bool Move(const std::vector<std::string_view>& fields);
  bool Progress(const std::vector<std::string_view>& fields);

  Text& why_;
  Step step_ = Step::Version;
  std::string time_line_;  // kept until the directory's line, checked with it
  GoRecord record_;
  std::optional<std::size_t> making_;  // the folder of a "making" line read last
  std::vector<std::size_t> stayed_;    // "stayed" lines not yet ended by their count
};

/// The record in `bytes`, or nullopt with the reason in `why` when it is of
/// another version, cut off within its plan, not written by this program, or
/// names anything but a plain name of a lettered drive ("a\b", "..", a hidden
/// name) or a folder that is not an absolute host path free of "." and "..".
[[nodiscard]] std::optional<GoRecord> ParseGoRecord(std::string_view bytes, Text& why);

}  // namespace quillmoor
