/*
 * Runs fitOnScreen over a table of wanted and available rectangles: a size is cut only along an
 * axis where it exceeds the space, and a place moves no further than it must.
 */
#include "ui/screen_fit.h"

#include <gtest/gtest.h>

#include "tests/ui/qt_printers.h"

namespace quillmoor {

namespace {

// Past the right edge, 900 + 684 = 1584 exceeds 1280, so x becomes 1280 - 684 = 596. The available
// area need not start at zero, as with the panel and the second screen.
TEST(FitOnScreenTest, KeepsAPlaceThatFitsAndMovesOrCutsOneThatDoesNot) {
  const struct {
    const char* what;
    QRect wanted;
    QRect available;
    QRect fitted;
  } kCases[] = {
      {"fits", {56, 56, 684, 494}, {0, 0, 1920, 1080}, {56, 56, 684, 494}},
      {"fits exactly", {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
      {"past the right edge", {900, 56, 684, 494}, {0, 0, 1280, 1024}, {596, 56, 684, 494}},
      {"past the bottom edge", {56, 700, 684, 494}, {0, 0, 1280, 1024}, {56, 530, 684, 494}},
      {"above a top panel", {56, 10, 684, 494}, {0, 32, 1280, 992}, {56, 32, 684, 494}},
      {"second screen", {56, 56, 684, 494}, {1920, 0, 1280, 1024}, {1920, 56, 684, 494}},
      {"larger than the screen", {112, 112, 1368, 988}, {0, 0, 683, 384}, {0, 0, 683, 384}},
      {"wider only", {56, 56, 1368, 300}, {0, 24, 1000, 700}, {0, 56, 1000, 300}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.fitted, fitOnScreen(c.wanted, c.available));
  }
}

}  // namespace

}  // namespace quillmoor
