#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "ui/box_lines.h"

class QTextLayout;

namespace quillmoor {

/// The multi-line text box of the move list. A list of lines put in by the
/// program is shown as a text box shows it, in the box's font, unwrapped,
/// under both scroll bars, but only the lines on screen are made and laid
/// out, so that 100,000 lines cost no more than a screenful. The user selects,
/// copies and moves through it with the mouse and the keys as in any text
/// box; the first change the user makes turns it into an ordinary document
/// of the same text, where the edit goes on as in any text box.
class MoveListBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit MoveListBox(QWidget* parent = nullptr);

  /// Shows `lines` in place of what the box held.
  void showLines(std::unique_ptr<const BoxLines> lines);
  /// Shows the lines of `text`, each ended by a line feed.
  void showLines(QString text);
  /// What the box shows: the lines, or the document the user made of them.
  [[nodiscard]] QString toPlainText() const;
  /// As many characters as toPlainText() holds, and those from `from` up to
  /// `to`, without making the whole text.
  [[nodiscard]] qsizetype textLength() const;
  [[nodiscard]] QString textBetween(qsizetype from, qsizetype to) const;
  /// Puts `text` into the box as an ordinary document.
  void setPlainText(const QString& text);
  /// Leaves the box empty.
  void clear();
  /// Whether the box still shows the program's list rather than a document.
  [[nodiscard]] bool showsList() const { return list_shown_; }

  /// Where the selection begins and where the cursor stands, as positions of
  /// the whole text; the same when nothing is selected.
  [[nodiscard]] std::pair<qsizetype, qsizetype> selection() const;
  /// Selects from `anchor` to `position`, the cursor at `position`.
  void select(qsizetype anchor, qsizetype position);
  /// The character at `position`, in the viewport's coordinates.
  [[nodiscard]] QRect characterRect(qsizetype position) const;
  /// The position nearest to `point` of the viewport.
  [[nodiscard]] qsizetype positionAt(QPoint point) const;
  /// Scrolls the line of `position` into view, the selection left as it is.
  void showPosition(qsizetype position);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  /// Turns the list into an ordinary document of the same text, with the
  /// same selection and the same lines in view; nothing when it is one.
  void becomeDocument();
  /// Takes `lines` as the list's; the row of its longest line.
  int takeLines(std::unique_ptr<const BoxLines> lines);
  /// The line at `row`, made when another was made last.
  [[nodiscard]] const QString& line(int row) const;
  [[nodiscard]] int rowCount() const { return static_cast<int>(starts_.size()); }
  [[nodiscard]] qsizetype start(int row) const { return starts_[static_cast<std::size_t>(row)]; }
  [[nodiscard]] qsizetype lineEnd(int row) const;
  /// The row whose line holds `position` of the whole text, its line feed
  /// counting as the line's.
  [[nodiscard]] int rowAt(qsizetype position) const;
  /// The character at `position` of the list, a line feed at a line's end.
  [[nodiscard]] QChar characterAt(qsizetype position) const;
  void setScrollRanges();
  void layOut(QTextLayout& layout, int row) const;
  [[nodiscard]] qreal rowHeight() const;
  [[nodiscard]] qreal margin() const;
  /// The top of `row` in the viewport, as the text box would place it.
  [[nodiscard]] qreal rowTop(int row) const;
  [[nodiscard]] int rowsInView() const;
  /// The position of the list nearest to `point` of the viewport.
  [[nodiscard]] qsizetype listPositionAt(QPointF point) const;
  [[nodiscard]] qreal xOf(qsizetype position) const;
  [[nodiscard]] qsizetype positionAtX(int row, qreal x) const;
  /// Moves the cursor, taking the selection along when `select`.
  void moveCursor(qsizetype position, bool select);
  [[nodiscard]] bool navigate(const QKeyEvent& event);
  [[nodiscard]] qsizetype wordStart(qsizetype position) const;
  [[nodiscard]] qsizetype wordEnd(qsizetype position) const;
  void ensureVisible(qsizetype position);
  [[nodiscard]] QString selectedText() const;
  void copySelection(QClipboard::Mode mode) const;
  void restartBlink();

  std::unique_ptr<const BoxLines> lines_;
  std::vector<qsizetype> starts_;  // where each line begins in the whole text
  qsizetype end_ = 0;              // the whole text's length
  mutable int made_row_ = -1;      // the line made last, kept for the next ask
  mutable QString made_line_;
  bool list_shown_ = true;
  qsizetype anchor_ = 0;
  qsizetype cursor_ = 0;
  qreal wanted_x_ = -1;  // where Up and Down keep the cursor; below 0 where it stands
  qreal widest_ = 0;     // the widest line laid out so far, margins included
  bool selecting_ = false;
  bool cursor_on_ = false;
  QBasicTimer blink_;
};

}  // namespace quillmoor
