#include "ui/shown_lines.h"

#include <algorithm>

namespace quillmoor {

ShownLines::ShownLines(QString text) : text_(std::move(text)) {
  starts_.reserve(static_cast<std::size_t>(text_.count(u'\n')) + 1);
  starts_.push_back(0);
  for (qsizetype at = text_.indexOf(u'\n'); at >= 0; at = text_.indexOf(u'\n', at + 1)) {
    starts_.push_back(at + 1);
  }
}

QStringView ShownLines::line(int row) const {
  const qsizetype from = start(row);
  const qsizetype to = row + 1 < count() ? start(row + 1) - 1 : text_.size();
  return QStringView(text_).mid(from, to - from);
}

int ShownLines::rowAt(qsizetype position) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  return static_cast<int>(after - starts_.begin()) - 1;
}

}  // namespace quillmoor
