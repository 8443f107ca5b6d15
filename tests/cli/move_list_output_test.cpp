#include "cli/move_list_output.h"

#include <gtest/gtest.h>

#include "core/host_text.h"

namespace quillmoor {

namespace {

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
