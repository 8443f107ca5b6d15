#include "ui/shown_move_list.h"

#include "ui/qt_text.h"
#include "ui/window_words.h"

namespace quillmoor {

QString shownLine(const MoveLine& line) {
  QString shown = toQString(LineMove(line));
  if (line.end == StepEnd::NotMoved) shown += WindowWords::notMovedLineEnd(line.status);
  if (line.end == StepEnd::NotPutBack) shown += WindowWords::notPutBackLineEnd(line.status);
  return shown;
}

QString shownLines(const MoveList& lines) {
  QString shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    shown += shownLine(lines[i]);
    shown += QLatin1Char('\n');
  }
  return shown;
}

}  // namespace quillmoor
