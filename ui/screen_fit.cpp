#include "ui/screen_fit.h"

#include <algorithm>

namespace quillmoor {

namespace {

// The start of a span of `length` as near `wanted` as the span from `first`
// of `room` allows; a span longer than the room starts where the room does.
int fitSpan(int wanted, int length, int first, int room) {
  return std::max(first, std::min(wanted, first + room - length));
}

}  // namespace

QRect fitOnScreen(const QRect& wanted, const QRect& available) {
  if (available.contains(wanted)) return wanted;
  const QSize size = wanted.size().boundedTo(available.size());
  return {fitSpan(wanted.x(), size.width(), available.x(), available.width()),
          fitSpan(wanted.y(), size.height(), available.y(), available.height()), size.width(),
          size.height()};
}

}  // namespace quillmoor
