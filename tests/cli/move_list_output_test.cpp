#include "cli/move_list_output.h"

#include <gtest/gtest.h>

#include "core/host_text.h"

namespace quillmoor {

namespace {

TEST(Summary, SaysWhatMovedInOneLine) {
  const struct {
    RunCounts counts;
    bool testing;
    std::string line;
  } kCases[] = {
      {{25, 6, 1}, false, "25 moved into 6 folders, 1 not moved"},
      {{25, 6, 0}, false, "25 moved into 6 folders"},
      {{1, 1, 0}, false, "1 moved into 1 folder"},
      {{0, 0, 0}, false, "0 moved into 0 folders"},
      {{0, 0, 2}, false, "0 moved into 0 folders, 2 not moved"},
      {{3, 1, 1, true},
       false,
       "3 moved into 1 folder, 1 not moved, stopped early: the drive cannot be reached"},
      {{25, 6, 0}, true, "testing: 25 would move into 6 folders"},
      {{1, 1, 0}, true, "testing: 1 would move into 1 folder"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.line, Summary(c.counts, c.testing));
  }
}

TEST(HostLines, EndsEachLineWithALineFeedAndKeepsTheNamesBytes) {
  EXPECT_EQ("", HostLines(U""));
  EXPECT_EQ(
      "Caf\xC3\xA9"
      "1.jpg--> C:\\P\\Caf\xC3\xA9\nA\xFF"
      "1.jpg--> C:\\P\\A\n",
      HostLines(U"Café1.jpg--> C:\\P\\Café\r\nA\xDCFF"
                U"1.jpg--> C:\\P\\A\r\n"));
}

}  // namespace

}  // namespace quillmoor
