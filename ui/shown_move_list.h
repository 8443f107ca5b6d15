#pragma once

#include <QString>

#include "core/move_list.h"
#include "ui/box_lines.h"

namespace quillmoor {

/// A line of GO or of Undo as the window shows it: the move as the run
/// writes it and, where the file stayed, why in the window's language; no
/// line end.
///   "Beach01.jpg--> C:\PICS\Beach (not moved: the disk is full)"
///   "beach01.jpg<-- C:\PICS\Beach\Beach01.jpg (not put back: its old name is taken)"
[[nodiscard]] QString shownLine(const MoveLine& line);

/// Every line of the list so, each ended by a line feed alone.
[[nodiscard]] QString shownLines(const MoveList& lines);

/// The lines of a GO or an Undo for the move list box, kept packed as the
/// run made them; a line is worded only when the box asks for it.
class ShownMoveList : public BoxLines {
 public:
  explicit ShownMoveList(MoveList lines) : lines_(std::move(lines)) {}

  /// One a step, then the empty line after the last line feed.
  [[nodiscard]] int count() const override { return static_cast<int>(lines_.size()) + 1; }
  [[nodiscard]] QString line(int row) const override;
  [[nodiscard]] qsizetype length(int row) const override;
  [[nodiscard]] QString text() const override { return shownLines(lines_); }

 private:
  MoveList lines_;
};

}  // namespace quillmoor
