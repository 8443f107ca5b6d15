#include "ui/shown_move_list.h"

#include <algorithm>
#include <functional>

#include "ui/qt_text.h"
#include "ui/window_words.h"

namespace quillmoor {

namespace {

// Each reason runs from where it stands to its line's end; the reason
// itself holds no line end, so the first one after it is its line's.
QString shownLines(const Text& move_list, const std::vector<LineReason>& reasons,
                   const std::function<QString(FsStatus)>& reason) {
  QString shown;
  std::size_t from = 0;
  for (const LineReason& stayed : reasons) {
    if (stayed.at < from || stayed.at > move_list.size()) continue;
    shown += toQString(move_list.substr(from, stayed.at - from));
    shown += reason(stayed.status);
    from = std::min(move_list.find(U"\r\n", stayed.at), move_list.size());
  }
  shown += toQString(move_list.substr(from));
  return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

QString shownGoLines(const Text& move_list, const std::vector<LineReason>& reasons) {
  return shownLines(move_list, reasons, &WindowWords::notMovedLineEnd);
}

QString shownUndoLines(const Text& move_list, const std::vector<LineReason>& reasons) {
  return shownLines(move_list, reasons, &WindowWords::notPutBackLineEnd);
}

}  // namespace quillmoor
