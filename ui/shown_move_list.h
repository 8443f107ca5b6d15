#pragma once

#include <vector>

#include <QString>

#include "core/line_reason.h"
#include "core/text.h"

namespace quillmoor {

/// The move lists of GO and of Undo as the window shows them: each line ended
/// by a line feed alone, and each reason that a file stayed in the window's
/// language; the rest of every line stays as the run wrote it.
///   "Beach01.jpg--> C:\PICS\Beach (not moved: the disk is full)"
///   "beach01.jpg<-- C:\PICS\Beach\Beach01.jpg (not put back: its old name is taken)"
[[nodiscard]] QString shownGoLines(const Text& move_list, const std::vector<LineReason>& reasons);
[[nodiscard]] QString shownUndoLines(const Text& move_list, const std::vector<LineReason>& reasons);

}  // namespace quillmoor
