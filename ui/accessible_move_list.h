#pragma once

#include <QAccessibleWidget>

namespace quillmoor {

class MoveListBox;

/// The move list box as a screen reader meets it: a multi-line text whose
/// text, selection, cursor and characters are the box's, whether it shows
/// the program's list or the document the user made of it.
class AccessibleMoveList : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleMoveList(MoveListBox* box);

  [[nodiscard]] void* interface_cast(QAccessible::InterfaceType type) override;
  [[nodiscard]] QAccessible::State state() const override;
  [[nodiscard]] QString text(QAccessible::Text kind) const override;

  void selection(int selection_index, int* start_offset, int* end_offset) const override;
  [[nodiscard]] int selectionCount() const override;
  void addSelection(int start_offset, int end_offset) override;
  void removeSelection(int selection_index) override;
  void setSelection(int selection_index, int start_offset, int end_offset) override;
  [[nodiscard]] int cursorPosition() const override;
  void setCursorPosition(int position) override;
  [[nodiscard]] QString text(int start_offset, int end_offset) const override;
  [[nodiscard]] int characterCount() const override;
  [[nodiscard]] QRect characterRect(int offset) const override;
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start_index, int end_index) override;
  [[nodiscard]] QString attributes(int offset, int* start_offset, int* end_offset) const override;

 private:
  [[nodiscard]] MoveListBox& box() const;
};

}  // namespace quillmoor
