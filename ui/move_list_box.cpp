/*
 * Shows a list of lines inside a QPlainTextEdit without filling its document: the list sits in
 * lines_, and painting lays out the rows from the scroll bar's value down to the viewport's lower
 * edge. The flag list_shown_ decides who answers: while it is true the code here handles
 * scrolling, keys, mouse and selection itself, and otherwise the calls go to the base class.
 * Positions count characters of the whole text, a line feed between lines, and starts_ and end_
 * turn them into rows. An edit first runs becomeDocument(), which carries text, selection and
 * scroll values over, and then goes to the base class. showLines() brings the list state back.
 */
#include "ui/move_list_box.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "ui/shown_lines.h"

namespace quillmoor {

namespace {

// Spaces, punctuation and line feeds end a word, so the word searches below can run across line
// ends.
bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace

MoveListBox::MoveListBox(QWidget* parent) : QPlainTextEdit(parent) {
  // The other methods use lines_ without a null check, so it has to hold a list from the start.
  takeLines(std::make_unique<ShownLines>());
}

int MoveListBox::takeLines(std::unique_ptr<const BoxLines> lines) {
  // The cached line belongs to the old list, so made_row_ must be reset together with lines_;
  // otherwise line() could return old text for the same row number.
  lines_ = std::move(lines);
  made_row_ = -1;
  made_line_.clear();
  starts_.clear();
  starts_.reserve(static_cast<std::size_t>(lines_->count()));
  // The longest line in characters stands for the widest, so that the
  // horizontal scroll bar reaches it before it has been seen.
  int longest = 0;
  // Starting below zero lets even an empty first line count as the longest so far; among equals
  // the first row wins.
  qsizetype longest_length = -1;
  qsizetype at = 0;
  for (int row = 0; row < lines_->count(); ++row) {
    starts_.push_back(at);
    const qsizetype length = lines_->length(row);
    if (length > longest_length) {
      longest = row;
      longest_length = length;
    }
    // The extra one is the line feed between two lines. For the lines "ab" and "c" the starts are
    // 0 and 3 and `at` finishes at 5.
    at += length + 1;
  }
  // No line feed is counted after the last line, so for "ab" and "c" the end is 5 - 1 = 4.
  end_ = at - 1;
  return longest;
}

const QString& MoveListBox::line(int row) const {
  // One line is kept, because callers such as characterAt() ask for the same row many times in a
  // row. The returned reference shows other text as soon as a different row is asked for, so it
  // must not be held across another call of line().
  if (row != made_row_) {
    made_line_ = lines_->line(row);
    made_row_ = row;
  }
  return made_line_;
}

qsizetype MoveListBox::lineEnd(int row) const {
  // This is the position of the line's own line feed, one before the next start; the last row has
  // no next start and uses end_.
  return row + 1 < rowCount() ? start(row + 1) - 1 : end_;
}

int MoveListBox::rowAt(qsizetype position) const {
  // Finds the first start beyond the position and steps one row back. With starts 0 and 3,
  // position 2, the line feed, gives row 0 and position 3 gives row 1. A negative position would
  // give row -1, so positions are clamped before they come here.
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  return static_cast<int>(after - starts_.begin()) - 1;
}

QChar MoveListBox::characterAt(qsizetype position) const {
  const int row = rowAt(position);
  // The line feed is not part of the line's string, so indexing with it would run past the end;
  // end_ is answered with a line feed as well.
  return position < lineEnd(row) ? line(row)[position - start(row)] : QChar(u'\n');
}

void MoveListBox::showLines(QString text) {
  showLines(std::make_unique<ShownLines>(std::move(text)));
}

void MoveListBox::showLines(std::unique_ptr<const BoxLines> lines) {
  // An empty document draws nothing of its own under the list.
  if (!document()->isEmpty()) QPlainTextEdit::setPlainText(QString());
  // The lines must be in place before the layout and the scroll ranges below, which read them
  // through line() and rowCount().
  const int longest = takeLines(std::move(lines));
  list_shown_ = true;
  anchor_ = cursor_ = 0;
  wanted_x_ = -1;
  widest_ = 0;
  QTextLayout layout;
  layOut(layout, longest);
  // Only the longest line is measured here. Wider ones with fewer characters raise widest_ later,
  // when they are painted or the cursor reaches them.
  widest_ = layout.lineAt(0).naturalTextWidth() + 2 * margin();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  setScrollRanges();
  viewport()->update();
}

QString MoveListBox::toPlainText() const {
  return list_shown_ ? lines_->text() : QPlainTextEdit::toPlainText();
}

qsizetype MoveListBox::textLength() const {
  return list_shown_ ? end_ : QPlainTextEdit::toPlainText().size();
}

QString MoveListBox::textBetween(qsizetype from, qsizetype to) const {
  if (!list_shown_) return QPlainTextEdit::toPlainText().mid(from, to - from);
  // Clamping `to` to at least `from` makes a reversed range come out empty, so callers order the
  // two ends first.
  from = std::clamp<qsizetype>(from, 0, end_);
  to = std::clamp<qsizetype>(to, from, end_);
  QString text;
  // Collects the part of each touched row, then its line feed if the range goes past it. In
  // "ab\nc" the range 1 to 4 takes "b" and a line feed from row 0 and "c" from row 1.
  for (int row = rowAt(from); row < rowCount() && start(row) < to; ++row) {
    const qsizetype begin = std::max(from, start(row));
    const qsizetype stop = std::min(to, lineEnd(row));
    if (stop > begin) text += QStringView(line(row)).mid(begin - start(row), stop - begin);
    if (to > lineEnd(row)) text += u'\n';
  }
  return text;
}

void MoveListBox::setPlainText(const QString& text) {
  // The flag is cleared first, so that events the base class raises while it takes the text
  // already reach its own handlers.
  list_shown_ = false;
  takeLines(std::make_unique<ShownLines>());
  QPlainTextEdit::setPlainText(text);
}

void MoveListBox::clear() { showLines(QString()); }

void MoveListBox::becomeDocument() {
  if (!list_shown_) return;
  // Both values are read before the text is set, since filling the document resets the scroll
  // bars.
  const int top = verticalScrollBar()->value();
  const int left = horizontalScrollBar()->value();
  list_shown_ = false;
  // The text must be taken from lines_ before takeLines() below drops the list.
  QPlainTextEdit::setPlainText(lines_->text());
  QTextCursor cursor(document());
  // Setting the anchor first and moving with KeepAnchor preserves the direction of the selection,
  // so extending it with Shift goes on from the same end.
  cursor.setPosition(static_cast<int>(anchor_));
  cursor.setPosition(static_cast<int>(cursor_), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  takeLines(std::make_unique<ShownLines>());
  // Restored last, because setTextCursor() may scroll to the cursor. The base class also counts
  // its vertical bar in lines, so the value means the same line in both states.
  verticalScrollBar()->setValue(top);
  horizontalScrollBar()->setValue(left);
}

qreal MoveListBox::margin() const { return document()->documentMargin(); }

qreal MoveListBox::rowHeight() const {
  // Measures one space in the present font on every call, so a changed font needs no stored height
  // to be refreshed. Leading is included as in layOut(), or rows would drift from the lines drawn
  // in them.
  QTextLayout layout(QStringLiteral(" "), font());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLeadingIncluded(true);
  layout.endLayout();
  return line.height();
}

// As the text box lays out a line of its document: unwrapped, its leading
// included, at the document's margin.
void MoveListBox::layOut(QTextLayout& layout, int row) const {
  layout.setText(line(row));
  layout.setFont(font());
  QTextOption option = document()->defaultTextOption();
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLeadingIncluded(true);
  // Placing the line at the margin means that cursorToX() and xToCursor() work in coordinates that
  // already include it; callers only add or subtract the horizontal scroll value.
  line.setPosition(QPointF(margin(), 0));
  layout.endLayout();
}

qreal MoveListBox::rowTop(int row) const {
  const int top = verticalScrollBar()->value();
  // Only the list's first line has the margin above it.
  return (top == 0 ? margin() : 0) + (row - top) * rowHeight();
}

// The whole lines that fit above the margins at the top and at the bottom.
int MoveListBox::rowsInView() const {
  // With a viewport 100 high, a margin of 4 and rows of 15, (100 - 8 - 1) / 15 gives 6 rows. At
  // least 1 is returned, so that a very low box still has a page step and a row to scroll to.
  return std::max(1, static_cast<int>((viewport()->height() - 2 * margin() - 1) / rowHeight()));
}

void MoveListBox::setScrollRanges() {
  if (!list_shown_) return;
  const int in_view = rowsInView();
  // The vertical bar counts rows and its value is the first row shown: 100 rows with 6 in view
  // give a range of 0 to 94.
  verticalScrollBar()->setRange(0, std::max(0, rowCount() - in_view));
  verticalScrollBar()->setPageStep(in_view);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(widest_) - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

bool MoveListBox::event(QEvent* event) {
  const bool handled = QPlainTextEdit::event(event);
  // The text box sets its scroll bars after its document, which is empty
  // while the list is shown.
  if (list_shown_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish)) {
    setScrollRanges();
  }
  return handled;
}

void MoveListBox::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  // The base class has just set the bars for its own document, which is empty while the list is
  // shown, so the ranges must be set after its call.
  setScrollRanges();
}

void MoveListBox::showEvent(QShowEvent* event) {
  QPlainTextEdit::showEvent(event);
  setScrollRanges();
}

void MoveListBox::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  // A new font or style can change the row height, and with it how many rows fit.
  setScrollRanges();
}

void MoveListBox::scrollContentsBy(int dx, int dy) {
  if (!list_shown_) {
    QPlainTextEdit::scrollContentsBy(dx, dy);
    return;
  }
  // The whole viewport is repainted rather than shifted: leaving row 0 also removes the top
  // margin, so the lines do not move by whole row heights.
  viewport()->update();
}

void MoveListBox::paintEvent(QPaintEvent* event) {
  if (!list_shown_) {
    QPlainTextEdit::paintEvent(event);
    return;
  }
  QPainter painter(viewport());
  const QRect area = event->rect();
  painter.setClipRect(area);
  const bool focused = hasFocus();
  const QPalette::ColorGroup group = focused ? QPalette::Active : QPalette::Inactive;
  QTextCharFormat selected;
  selected.setBackground(palette().brush(group, QPalette::Highlight));
  selected.setForeground(palette().brush(group, QPalette::HighlightedText));
  const qsizetype from = std::min(anchor_, cursor_);
  const qsizetype to = std::max(anchor_, cursor_);
  const qreal left = -horizontalScrollBar()->value();
  painter.setPen(palette().color(QPalette::Text));
  const qreal widest = widest_;
  for (int row = verticalScrollBar()->value(); row < rowCount(); ++row) {
    const qreal top = rowTop(row);
    if (top > viewport()->height()) break;
    QTextLayout layout;
    layOut(layout, row);
    // Lines wider than those seen before are found while painting; the scroll range follows once,
    // after the loop.
    widest_ = std::max(widest_, layout.lineAt(0).naturalTextWidth() + 2 * margin());
    // A selection past the line's end takes its line feed, as in the text box.
    QList<QTextLayout::FormatRange> selections;
    const qsizetype first = start(row);
    const qsizetype length = lineEnd(row) - first + 1;
    // Positions become offsets in the row, whose length counts its line feed. With 1 to 4 selected
    // in "ab\nc", row 0 gets offset 1 and length 2, row 1 offset 0 and length 1.
    if (from < first + length && to > first && to > from) {
      const qsizetype begin = std::max(from, first) - first;
      selections.push_back({static_cast<int>(begin),
                            static_cast<int>(std::min(to - first, length) - begin), selected});
    }
    layout.draw(&painter, QPointF(left, top), selections, area);
    if (cursor_on_ && rowAt(cursor_) == row) {
      layout.drawCursor(&painter, QPointF(left, top), static_cast<int>(cursor_ - first),
                        cursorWidth());
    }
  }
  if (widest_ > widest) setScrollRanges();
}

qsizetype MoveListBox::listPositionAt(QPointF point) const {
  const int top = verticalScrollBar()->value();
  const qreal above = top == 0 ? margin() : 0;
  // Rounding down matters above the viewport: with rows of 15, y = -5 gives -1 rather than 0, so
  // dragging out over the top reaches the row before the first one shown. The clamp holds points
  // beyond the list to its first or last row.
  const int row = std::clamp(top + static_cast<int>(std::floor((point.y() - above) / rowHeight())),
                             0, rowCount() - 1);
  return positionAtX(row, point.x() + horizontalScrollBar()->value());
}

qsizetype MoveListBox::positionAtX(int row, qreal x) const {
  QTextLayout layout;
  layOut(layout, row);
  return start(row) + layout.lineAt(0).xToCursor(x);
}

qreal MoveListBox::xOf(qsizetype position) const {
  const int row = rowAt(position);
  QTextLayout layout;
  layOut(layout, row);
  return layout.lineAt(0).cursorToX(static_cast<int>(position - start(row)));
}

void MoveListBox::moveCursor(qsizetype position, bool select) {
  // The clamp lets callers pass cursor_ + 1 or cursor_ - 1 at the ends of the text without a
  // check.
  cursor_ = std::clamp<qsizetype>(position, 0, end_);
  if (!select) anchor_ = cursor_;
  // Comes after the clamp, since it looks up the row of the position.
  ensureVisible(cursor_);
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, static_cast<int>(cursor_));
    QAccessible::updateAccessibility(&moved);
  }
  restartBlink();
  viewport()->update();
}

void MoveListBox::ensureVisible(qsizetype position) {
  const int row = rowAt(position);
  QScrollBar& vertical = *verticalScrollBar();
  // Scrolls no further than needed: a row above becomes the first shown, a row below the last
  // whole one. For row 20 with 6 in view the value becomes 15, showing rows 15 to 20.
  if (row < vertical.value()) vertical.setValue(row);
  if (row >= vertical.value() + rowsInView()) vertical.setValue(row - rowsInView() + 1);
  const qreal x = xOf(position);
  QScrollBar& horizontal = *horizontalScrollBar();
  const int width = viewport()->width();
  if (x < horizontal.value()) horizontal.setValue(static_cast<int>(x - margin()));
  if (x > horizontal.value() + width - cursorWidth()) {
    // The range has to grow before the value is set, because a scroll bar cuts values to its range
    // and this line may be wider than those measured so far.
    widest_ = std::max(widest_, x + 2 * margin());
    setScrollRanges();
    horizontal.setValue(static_cast<int>(x + margin()) - width + cursorWidth());
  }
}

qsizetype MoveListBox::wordStart(qsizetype position) const {
  qsizetype at = position;
  while (at > 0 && !isWordCharacter(characterAt(at - 1))) --at;
  while (at > 0 && isWordCharacter(characterAt(at - 1))) --at;
  // Other characters are skipped before the word itself: in "ab cd", position 3 passes the space
  // and "ab" and ends at 0.
  return at;
}

qsizetype MoveListBox::wordEnd(qsizetype position) const {
  qsizetype at = position;
  while (at < end_ && !isWordCharacter(characterAt(at))) ++at;
  while (at < end_ && isWordCharacter(characterAt(at))) ++at;
  // The mirror of wordStart(): in "ab cd", position 2 passes the space and ends after "cd", at 5.
  return at;
}

// The keys of a text box that move the cursor or select; true when `event`
// is one of them.
bool MoveListBox::navigate(const QKeyEvent& event) {
  const int row = rowAt(cursor_);
  const qsizetype end = end_;
  const auto vertically = [&](int rows, bool select) {
    // The x is taken from the cursor on the first vertical step and kept for the next ones, so
    // that passing through a short line does not pull the cursor to the left for good.
    if (wanted_x_ < 0) wanted_x_ = xOf(cursor_);
    const qreal x = wanted_x_;
    const int to = std::clamp(row + rows, 0, rowCount() - 1);
    moveCursor(positionAtX(to, x), select);
    wanted_x_ = x;
  };
  // By as many lines as the viewport is high; the view follows by a page
  // when there were as many.
  const auto page = [&](int direction, bool select) {
    const int rows = static_cast<int>(std::ceil(viewport()->height() / rowHeight()));
    // Without a full page left, the cursor goes to the first or last row: the move by rowCount()
    // rows is cut by the clamp in vertically().
    const bool whole = direction > 0 ? row + rows < rowCount() : row - rows >= 0;
    if (whole) {
      verticalScrollBar()->triggerAction(direction > 0 ? QAbstractSlider::SliderPageStepAdd
                                                       : QAbstractSlider::SliderPageStepSub);
    }
    vertically(whole ? direction * rows : direction * rowCount(), select);
  };
  if (event.matches(QKeySequence::SelectAll)) {
    // Selecting everything leaves the lines in view where they are.
    anchor_ = 0;
    cursor_ = end;
    restartBlink();
    viewport()->update();
    return true;
  }
  // The plain form of the keys is tried first, then the selecting one; a key that matches neither
  // falls out of the loop and returns false.
  for (const bool select : {false, true}) {
    const auto is = [&](QKeySequence::StandardKey move, QKeySequence::StandardKey selecting) {
      return event.matches(select ? selecting : move);
    };
    if (is(QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar)) {
      // Without Shift, a selection collapses to its edge instead of moving on by a character: from
      // anchor 1 and cursor 4, Right goes to 4 and Left to 1.
      moveCursor(!select && anchor_ != cursor_ ? std::max(anchor_, cursor_) : cursor_ + 1, select);
    } else if (is(QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar)) {
      moveCursor(!select && anchor_ != cursor_ ? std::min(anchor_, cursor_) : cursor_ - 1, select);
    } else if (is(QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord)) {
      moveCursor(wordEnd(cursor_), select);
    } else if (is(QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord)) {
      moveCursor(wordStart(cursor_), select);
    } else if (is(QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine) ||
               is(QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock)) {
      moveCursor(start(row), select);
    } else if (is(QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine) ||
               is(QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock)) {
      moveCursor(lineEnd(row), select);
    } else if (is(QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument)) {
      moveCursor(0, select);
    } else if (is(QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument)) {
      moveCursor(end, select);
    } else if (is(QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine)) {
      vertically(1, select);
      return true;
    } else if (is(QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine)) {
      vertically(-1, select);
      return true;
    } else if (is(QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage)) {
      page(1, select);
      return true;
    } else if (is(QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage)) {
      page(-1, select);
      return true;
    } else {
      continue;
    }
    // Sideways moves and jumps forget the kept x; the vertical ones return before this line to
    // hold on to it.
    wanted_x_ = -1;
    return true;
  }
  return false;
}

void MoveListBox::keyPressEvent(QKeyEvent* event) {
  if (!list_shown_) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  if (navigate(*event)) return;
  if (event->matches(QKeySequence::Copy)) {
    copySelection(QClipboard::Clipboard);
    return;
  }
  // Nothing of the user's to take back yet.
  if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) return;
  const bool edits = !event->text().isEmpty() || event->key() == Qt::Key_Backspace ||
                     event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste) ||
                     event->matches(QKeySequence::Cut);
  // Escape carries a text character and would otherwise count as an edit. Ignored keys go on to
  // the parent widget, where a dialog can use them.
  if (!edits || event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  // The same event then goes to the base class, which applies it to the document with the
  // selection carried over.
  becomeDocument();
  QPlainTextEdit::keyPressEvent(event);
}

void MoveListBox::inputMethodEvent(QInputMethodEvent* event) {
  // An event with neither committed nor composed text changes nothing, so it must not turn the
  // list into a document.
  if (list_shown_ && event->commitString().isEmpty() && event->preeditString().isEmpty()) return;
  becomeDocument();
  QPlainTextEdit::inputMethodEvent(event);
}

void MoveListBox::mousePressEvent(QMouseEvent* event) {
  if (!list_shown_) {
    QPlainTextEdit::mousePressEvent(event);
    return;
  }
  if (event->button() == Qt::MiddleButton) {
    // Pastes the desktop's selection: an edit.
    becomeDocument();
    QPlainTextEdit::mousePressEvent(event);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  selecting_ = true;
  wanted_x_ = -1;
  moveCursor(listPositionAt(event->position()), event->modifiers() & Qt::ShiftModifier);
  // moveCursor() switches the cursor on through restartBlink(); without the focus it has to be
  // hidden again.
  cursor_on_ = hasFocus();
}

void MoveListBox::mouseMoveEvent(QMouseEvent* event) {
  if (!list_shown_) {
    QPlainTextEdit::mouseMoveEvent(event);
    return;
  }
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
  moveCursor(listPositionAt(event->position()), true);
  cursor_on_ = hasFocus();
}

void MoveListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (!list_shown_) {
    QPlainTextEdit::mouseReleaseEvent(event);
    return;
  }
  if (event->button() == Qt::MiddleButton) {
    QPlainTextEdit::mouseReleaseEvent(event);
    return;
  }
  if (!selecting_) return;
  selecting_ = false;
  // Fills the selection clipboard that a middle click pastes from, on platforms that have one.
  copySelection(QClipboard::Selection);
}

void MoveListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!list_shown_) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  const qsizetype at = listPositionAt(event->position());
  // Searching from one position further counts the clicked character as part of the word: on the
  // "c" of "ab cd", at 3, it starts at 4 and finds 3, where starting at 3 would go back to 0.
  anchor_ = wordStart(std::min(at + 1, end_));
  if (anchor_ > at) anchor_ = at;
  moveCursor(wordEnd(at), true);
  // A double click does not set selecting_, so the release after it copies nothing and the copy is
  // made here.
  copySelection(QClipboard::Selection);
}

void MoveListBox::contextMenuEvent(QContextMenuEvent* event) {
  // The text box's own menu works on its document.
  becomeDocument();
  QPlainTextEdit::contextMenuEvent(event);
}

void MoveListBox::dragEnterEvent(QDragEnterEvent* event) {
  // The change happens when text is dragged in, before the drop, so the base class follows the
  // drag over a document that holds the text.
  if (event->mimeData() != nullptr && event->mimeData()->hasText()) becomeDocument();
  QPlainTextEdit::dragEnterEvent(event);
}

void MoveListBox::dropEvent(QDropEvent* event) {
  becomeDocument();
  QPlainTextEdit::dropEvent(event);
}

void MoveListBox::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (list_shown_) restartBlink();
}

void MoveListBox::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  blink_.stop();
  cursor_on_ = false;
  viewport()->update();
}

void MoveListBox::restartBlink() {
  cursor_on_ = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  // The flash time covers one showing and one hiding, so 1000 ms toggles every 500. Below 2 the
  // half would be 0, a timer firing without pause, so the cursor then stays on steadily.
  if (flash >= 2 && hasFocus()) {
    blink_.start(flash / 2, this);
  } else {
    blink_.stop();
  }
}

void MoveListBox::timerEvent(QTimerEvent* event) {
  // Timers of the base class arrive here too and must be passed on.
  if (event->timerId() != blink_.timerId()) {
    QPlainTextEdit::timerEvent(event);
    return;
  }
  // becomeDocument() leaves the timer running; it ends here at its next tick.
  if (!list_shown_) {
    blink_.stop();
    return;
  }
  cursor_on_ = !cursor_on_;
  viewport()->update();
}

std::pair<qsizetype, qsizetype> MoveListBox::selection() const {
  // The two come in the order anchor, cursor, so the first is the larger one after a selection
  // made backwards.
  if (list_shown_) return {anchor_, cursor_};
  const QTextCursor cursor = textCursor();
  return {cursor.anchor(), cursor.position()};
}

void MoveListBox::select(qsizetype anchor, qsizetype position) {
  const qsizetype end = textLength();
  if (!list_shown_) {
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(std::clamp<qsizetype>(anchor, 0, end)));
    cursor.setPosition(static_cast<int>(std::clamp<qsizetype>(position, 0, end)),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    return;
  }
  // The anchor is set first and survives because moveCursor() is told to select; the position is
  // clamped there.
  anchor_ = std::clamp<qsizetype>(anchor, 0, end);
  moveCursor(position, true);
}

QRect MoveListBox::characterRect(qsizetype position) const {
  if (!list_shown_) {
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(position));
    const QRect at = cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    // At a line's end the next cursor place is on the line below, further left; the maximum keeps
    // the right edge from falling left of the left one.
    return QRect(at.topLeft(), QPoint(std::max(at.left(), cursorRect(cursor).left()), at.bottom()));
  }
  const int row = rowAt(position);
  const qreal left = xOf(position) - horizontalScrollBar()->value();
  const qreal right =
      position < lineEnd(row) ? xOf(position + 1) - horizontalScrollBar()->value() : left;
  return QRectF(QPointF(left, rowTop(row)), QPointF(right, rowTop(row) + rowHeight())).toRect();
}

qsizetype MoveListBox::positionAt(QPoint point) const {
  return list_shown_ ? listPositionAt(point) : cursorForPosition(point).position();
}

void MoveListBox::showPosition(qsizetype position) {
  if (!list_shown_) {
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(position));
    verticalScrollBar()->setValue(cursor.blockNumber());
    return;
  }
  // Only scrolls: anchor_ and cursor_ stay as they are.
  ensureVisible(std::clamp<qsizetype>(position, 0, end_));
}

QString MoveListBox::selectedText() const {
  // textBetween() needs the lower end first, while the anchor may lie after the cursor.
  return textBetween(std::min(anchor_, cursor_), std::max(anchor_, cursor_));
}

void MoveListBox::copySelection(QClipboard::Mode mode) const {
  const QString text = selectedText();
  // An empty selection leaves what the clipboard already holds.
  if (text.isEmpty()) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (mode == QClipboard::Selection && !clipboard->supportsSelection()) return;
  clipboard->setText(text, mode);
}

}  // namespace quillmoor
