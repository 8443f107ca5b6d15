#pragma once

#include <QString>

#include "core/move_list.h"

namespace quillmoor {

/// A line of GO or of Undo as the window shows it: the move as the run
/// writes it and, where the file stayed, why in the window's language; no
/// line end.
///   "Beach01.jpg--> C:\PICS\Beach (not moved: the disk is full)"
///   "beach01.jpg<-- C:\PICS\Beach\Beach01.jpg (not put back: its old name is taken)"
[[nodiscard]] QString shownLine(const MoveLine& line);

/// Every line of the list so, each ended by a line feed alone.
[[nodiscard]] QString shownLines(const MoveList& lines);

}  // namespace quillmoor
