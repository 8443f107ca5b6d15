/*
 * Finds the line starts once, so that a line or its length needs no further search.
 */
#include "ui/shown_lines.h"

namespace quillmoor {

ShownLines::ShownLines(QString text) : text_(std::move(text)) {
  starts_.reserve(static_cast<std::size_t>(text_.count(u'\n')) + 1);
  starts_.push_back(0);
  for (qsizetype at = text_.indexOf(u'\n'); at >= 0; at = text_.indexOf(u'\n', at + 1)) {
    starts_.push_back(at + 1);
  }
}

QString ShownLines::line(int row) const {
  return text_.mid(starts_[static_cast<std::size_t>(row)], length(row));
}

qsizetype ShownLines::length(int row) const {
  const auto at = static_cast<std::size_t>(row);
  // The line feed is left out: "ab\nc" has starts 0 and 3, so row 0 ends at 2 and row 1 at 4.
  const qsizetype end = at + 1 < starts_.size() ? starts_[at + 1] - 1 : text_.size();
  return end - starts_[at];
}

}  // namespace quillmoor
