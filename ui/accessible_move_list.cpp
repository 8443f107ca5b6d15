/*
 * Answers a screen reader by passing its questions and requests to the move list box, keeping no
 * text, selection or cursor of its own. Qt reaches the text methods through interface_cast. The
 * box gives its selection as an anchor and a position, and the position serves as the cursor. The
 * box's offsets are narrowed to the int that Qt's interface uses.
 */
#include "ui/accessible_move_list.h"

#include <algorithm>

#include "ui/move_list_box.h"

namespace quillmoor {

AccessibleMoveList::AccessibleMoveList(MoveListBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

// The cast holds because the constructor accepts nothing but a MoveListBox.
MoveListBox& AccessibleMoveList::box() const { return *static_cast<MoveListBox*>(widget()); }

// The cast to the text interface matters: it is the second base, so its address differs from that
// of the object's first base, and a void pointer cannot be adjusted later.
void* AccessibleMoveList::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleMoveList::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.multiLine = true;
  state.editable = true;
  state.selectableText = true;
  return state;
}

QString AccessibleMoveList::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return box().toPlainText();
  return QAccessibleWidget::text(kind);
}

// The anchor may lie after the position, so the two are put in order: anchor 9 and position 4 give
// 4 to 9. An empty selection or an index other than 0 leaves both offsets at 0.
void AccessibleMoveList::selection(int selection_index, int* start_offset, int* end_offset) const {
  *start_offset = *end_offset = 0;
  const auto [anchor, position] = box().selection();
  if (selection_index != 0 || anchor == position) return;
  *start_offset = static_cast<int>(std::min(anchor, position));
  *end_offset = static_cast<int>(std::max(anchor, position));
}

int AccessibleMoveList::selectionCount() const {
  const auto [anchor, position] = box().selection();
  return anchor == position ? 0 : 1;
}

void AccessibleMoveList::addSelection(int start_offset, int end_offset) {
  box().select(start_offset, end_offset);
}

// Collapses the selection onto its position, not its anchor, so the cursor stays where it was.
void AccessibleMoveList::removeSelection(int selection_index) {
  if (selection_index != 0) return;
  const qsizetype position = box().selection().second;
  box().select(position, position);
}

void AccessibleMoveList::setSelection(int selection_index, int start_offset, int end_offset) {
  if (selection_index == 0) box().select(start_offset, end_offset);
}

int AccessibleMoveList::cursorPosition() const {
  return static_cast<int>(box().selection().second);
}

void AccessibleMoveList::setCursorPosition(int position) { box().select(position, position); }

QString AccessibleMoveList::text(int start_offset, int end_offset) const {
  return box().textBetween(start_offset, end_offset);
}

int AccessibleMoveList::characterCount() const { return static_cast<int>(box().textLength()); }

// The box measures within its viewport while a screen reader expects screen coordinates, so the
// viewport's origin is added here and taken off again in offsetAtPoint.
QRect AccessibleMoveList::characterRect(int offset) const {
  const QRect inside = box().characterRect(offset);
  return inside.translated(box().viewport()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleMoveList::offsetAtPoint(const QPoint& point) const {
  return static_cast<int>(box().positionAt(box().viewport()->mapFromGlobal(point)));
}

void AccessibleMoveList::scrollToSubstring(int start_index, int /*end_index*/) {
  box().showPosition(start_index);
}

QString AccessibleMoveList::attributes(int /*offset*/, int* start_offset, int* end_offset) const {
  // One font and colour throughout.
  *start_offset = 0;
  *end_offset = characterCount();
  return QString();
}

}  // namespace quillmoor
