#include "cli/move_list_output.h"

#include <gtest/gtest.h>

namespace quillmoor {

namespace {

TEST(HostLines, EndsEachLineWithALineFeedAndKeepsTheNamesBytes) {
  MoveList lines;
  EXPECT_EQ("", HostLines(lines));
  lines.Add({U"café1.jpg", U"Café1.jpg", U"C:\\P\\Café", StepEnd::Moved});
  lines.Add(
      {U"a\xDCFF"
       U"1.jpg",
       U"A\xDCFF"
       U"1.jpg",
       U"C:\\P\\A", StepEnd::NotMoved, FsStatus::DiskFull});
  EXPECT_EQ(
      "Caf\xC3\xA9"
      "1.jpg--> C:\\P\\Caf\xC3\xA9\nA\xFF"
      "1.jpg--> C:\\P\\A (not moved: the disk is full)\n",
      HostLines(lines));
}

}  // namespace

}  // namespace quillmoor
