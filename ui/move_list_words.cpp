/*
 * Builds the texts shown for a move list after files were moved or put back, with a reason written
 * into the lines that stayed. goLines() and undoLines() share one routine and hand it a function
 * that words the status. Undo has its own words for a few statuses and takes the rest from
 * notMoved().
 */
#include "ui/move_list_words.h"

#include <algorithm>
#include <functional>

#include "ui/qt_text.h"

namespace quillmoor {

namespace {

// Each reason runs from where it stands to its line's end; the reason
// itself holds no line end, so the first one after it is its line's.
QString shownLines(const Text& move_list, const std::vector<LineReason>& reasons,
                   const std::function<QString(FsStatus)>& reason) {
  QString shown;
  // `from` is the first character not yet handled. The reasons must come in ascending order: one
  // that lies before it, or past the end of the text, is skipped.
  std::size_t from = 0;
  for (const LineReason& stayed : reasons) {
    if (stayed.at < from || stayed.at > move_list.size()) continue;
    shown += toQString(move_list.substr(from, stayed.at - from));
    shown += reason(stayed.status);
    // The rest of the line is dropped in favour of the reason. With "a b\r\nc" and a reason at 1,
    // "a" and the reason are added and copying resumes at 3, the line end. When no line end
    // follows, the minimum turns "not found" into the text's size.
    from = std::min(move_list.find(U"\r\n", stayed.at), move_list.size());
  }
  shown += toQString(move_list.substr(from));
  // Line ends are shortened last, because the positions in the reasons count "\r\n" as two
  // characters.
  return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

QString MoveListWords::goLines(const Text& move_list, const std::vector<LineReason>& reasons) {
  return shownLines(move_list, reasons,
                    [](FsStatus status) { return tr(" (not moved: %1)").arg(notMoved(status)); });
}

QString MoveListWords::undoLines(const Text& move_list, const std::vector<LineReason>& reasons) {
  return shownLines(move_list, reasons, [](FsStatus status) {
    return tr(" (not put back: %1)").arg(notPutBack(status));
  });
}

QString MoveListWords::notMoved(FsStatus status) {
  switch (status) {
    case FsStatus::AlreadyExists: return tr("a file of that name is already there");
    case FsStatus::NoPermission: return tr("no permission");
    case FsStatus::DiskFull: return tr("the disk is full");
    case FsStatus::NotFound: return tr("the file is gone");
    case FsStatus::NoTargetDirectory: return tr("its folder is missing");
    case FsStatus::NotReady: return tr("the drive is not ready");
    case FsStatus::Ambiguous: return tr("several files have that name in other letter cases");
    case FsStatus::BadName: return tr("the name is not allowed");
    case FsStatus::NameTooLong: return tr("the name is too long for the drive");
    case FsStatus::NotEmpty: return tr("the folder is not empty");
    case FsStatus::Unreachable: return tr("the drive cannot be reached");
    case FsStatus::BeingWritten: return tr("the file is still being written");
    // These two have no wording of their own and take the general one below. As there is no
    // default, compilers that check switches over enums can point out a status added later.
    case FsStatus::Ok:
    case FsStatus::Failed: break;
  }
  return tr("the move failed");
}

QString MoveListWords::notPutBack(FsStatus status) {
  switch (status) {
    case FsStatus::NotFound: return tr("it is no longer where GO put it");
    case FsStatus::AlreadyExists: return tr("its old name is taken");
    case FsStatus::NoTargetDirectory: return tr("its directory is missing");
    default: return notMoved(status);
  }
}

}  // namespace quillmoor
