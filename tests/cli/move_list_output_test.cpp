#include "cli/move_list_output.h"

#include <gtest/gtest.h>

#include "core/host_text.h"

namespace quillmoor {

namespace {

TEST(CountMoves, CountsMovedLinesTheirFoldersAndTheLinesNotMoved) {
  const struct {
    Text move_list;
    long moved, not_moved, folders;
  } kCases[] = {
      {U"", 0, 0, 0},
      {U"Beach01.jpg--> C:\\PICS\\Beach\r\n", 1, 0, 1},
      {U"Beach01.jpg--> C:\\PICS\\Beach\r\nBeach02.jpg--> C:\\PICS\\Beach\r\n"
       U"Dog1.gif--> C:\\PICS\\Dog\r\n",
       3, 0, 2},
      // A folder that received nothing is not counted.
      {U"Beach01.jpg--> C:\\PICS\\Beach\r\n"
       U"Dog1.gif--> C:\\PICS\\Dog (not moved: a file of that name is already there)\r\n",
       1, 1, 1},
      // A drive's root, and a name with blanks and a hyphen.
      {U"X-y 1.jpg--> C:\\X-y\r\n", 1, 0, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToHostBytes(c.move_list));
    const MoveCounts counts = CountMoves(c.move_list);
    EXPECT_EQ(c.moved, counts.moved);
    EXPECT_EQ(c.not_moved, counts.not_moved);
    EXPECT_EQ(c.folders, counts.folders);
  }
}

TEST(Summary, SaysWhatMovedInOneLine) {
  const struct {
    MoveCounts counts;
    bool testing;
    std::string line;
  } kCases[] = {
      {{25, 1, 6}, false, "25 moved into 6 folders, 1 not moved"},
      {{25, 0, 6}, false, "25 moved into 6 folders"},
      {{1, 0, 1}, false, "1 moved into 1 folder"},
      {{0, 0, 0}, false, "0 moved into 0 folders"},
      {{0, 2, 0}, false, "0 moved into 0 folders, 2 not moved"},
      {{25, 0, 6}, true, "testing: 25 would move into 6 folders"},
      {{1, 0, 1}, true, "testing: 1 would move into 1 folder"},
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
