#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dos_path.h"
#include "core/file_services.h"
#include "core/text.h"

namespace quillmoor {

/// How the step of one line ended.
enum class StepEnd : std::uint8_t {
  Moved,       // GO moved the file into its sub-directory
  WouldMove,   // a testing run lists it
  NotMoved,    // GO left it where it was; the line's status says why
  PutBack,     // Undo gave the file its old name again
  NotPutBack,  // Undo left it in the sub-directory, or found it nowhere
};

/// One line of a move list: a file of the chosen directory and the
/// sub-directory it went to, or came back from.
struct MoveLine {
  Text name;           // in the chosen directory, as listed: "beach01.jpg"
  Text moved_name;     // in the sub-directory: "Beach01.jpg"
  Text sub_directory;  // its path: "C:\PICS\Beach"
  StepEnd end = StepEnd::WouldMove;
  FsStatus status = FsStatus::Ok;  // the step's answer; why, where it did not happen
  friend bool operator==(const MoveLine&, const MoveLine&) = default;
};

/// Hears each line of a move list as it is made.
using MoveLineSink = std::function<void(const MoveLine& line)>;

/// The lines of a GO or an Undo, in the order they were made. Kept packed:
/// each sub-directory once, each name in about a byte per character.
class MoveList {
 public:
  void Add(const MoveLine& line);
  [[nodiscard]] std::size_t size() const { return starts_.size(); }
  [[nodiscard]] bool empty() const { return starts_.empty(); }
  /// The line at that place, unpacked.
  [[nodiscard]] MoveLine operator[](std::size_t line) const;
  /// The same into `unpacked`, whose storage is reused.
  void CopyTo(std::size_t line, MoveLine& unpacked) const;

 private:
  std::string packed_;
  std::vector<std::size_t> starts_;  // where each line's fields begin in packed_
  std::vector<Text> sub_directories_;
  std::unordered_map<Text, std::size_t> sub_directory_numbers_;
};

/// The move a line tells of, without its reason:
///   "Beach01.jpg--> C:\PICS\Beach"
///   "beach01.jpg<-- C:\PICS\Beach\Beach01.jpg"
[[nodiscard]] Text LineMove(const MoveLine& line);

/// What a part of a line is: the sub-directory's path comes whole and is
/// the same for all the lines of one root, so a writer may keep its form;
/// the arrow between the two is plain ASCII.
enum class LinePart : std::uint8_t { Other, Arrow, SubDirectory };

/// The arrow between a moved file's name and its sub-directory in a line.
inline constexpr std::u32string_view kMoveArrow = U"--> ";

/// Hands the parts of LineMove(line) to part(kind, text) one after another,
/// so that a writer takes the line in its own form without the whole text
/// made first.
template <class Part>
void ForEachLineMovePart(const MoveLine& line, const Part& part) {
  switch (line.end) {
    case StepEnd::PutBack:
    case StepEnd::NotPutBack:
      part(LinePart::Other, std::u32string_view(line.name));
      part(LinePart::Arrow, std::u32string_view(U"<-- "));
      part(LinePart::Other, std::u32string_view(JoinDosPath(line.sub_directory, line.moved_name)));
      return;
    case StepEnd::Moved:
    case StepEnd::WouldMove:
    case StepEnd::NotMoved: break;
  }
  part(LinePart::Other, std::u32string_view(line.moved_name));
  part(LinePart::Arrow, kMoveArrow);
  part(LinePart::SubDirectory, std::u32string_view(line.sub_directory));
}

/// Why the step did not happen, as its line ends in the run's words:
/// " (not moved: the disk is full)", " (not put back: its old name is taken)";
/// empty for a step that did.
[[nodiscard]] Text LineReasonText(const MoveLine& line);

/// Why the step did not happen, in the run's words: "the disk is full"; empty
/// for a step that did.
[[nodiscard]] Text ReasonInWords(const MoveLine& line);

/// The whole line as the run writes it, ending in a carriage return and a
/// line feed.
[[nodiscard]] Text LineText(const MoveLine& line);

/// Every line of the list as the run writes it.
[[nodiscard]] Text MoveListText(const MoveList& lines);

/// Whether a line tells of a step that did not happen.
[[nodiscard]] bool Stayed(const MoveLine& line);

}  // namespace quillmoor
