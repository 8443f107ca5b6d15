/*
 * Words the steps of a GO or an Undo, joining the move from LineMove with the reason WindowWords
 * gives for how the step ended.
 */
#include "ui/shown_move_list.h"

#include "ui/qt_text.h"
#include "ui/window_words.h"

namespace quillmoor {

namespace {

// Why the file stayed, in the window's language; empty where it did not.
QString ShownReason(const MoveLine& line) {
  if (line.end == StepEnd::NotMoved) return WindowWords::notMovedLineEnd(line.status);
  if (line.end == StepEnd::NotPutBack) return WindowWords::notPutBackLineEnd(line.status);
  return QString();
}

}  // namespace

QString shownLine(const MoveLine& line) { return toQString(LineMove(line)) + ShownReason(line); }

QString shownLines(const MoveList& lines) {
  QString shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    shown += shownLine(lines[i]);
    shown += QLatin1Char('\n');
  }
  return shown;
}

QString ShownMoveList::line(int row) const {
  const auto at = static_cast<std::size_t>(row);
  // A negative row becomes a huge unsigned value, so this one test covers both ends.
  return at < lines_.size() ? shownLine(lines_[at]) : QString();
}

qsizetype ShownMoveList::length(int row) const {
  const auto at = static_cast<std::size_t>(row);
  if (at == lines_.size()) return 0;
  const MoveLine line = lines_[at];
  // Sums the same two parts that shownLine joins, so the two must change together.
  return utf16Length(LineMove(line)) + ShownReason(line).size();
}

}  // namespace quillmoor
