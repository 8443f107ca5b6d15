#include "cli/gathered_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/host_text.h"
#include "tests/support/memory_file_services.h"

namespace quillmoor {

namespace {

// Lines go on in order, whole and once each: a few held until the flush,
// many in pieces of about the piece's size before it; written as bytes or
// handed over as lines to be written as text.
TEST(GatheredOutput, HandsOnEveryLineInOrderInPiecesOfItsSize) {
  MemoryFileServices files;
  for (const bool as_lines : {false, true}) {
    for (const int line_count : {3, 5000}) {
      SCOPED_TRACE(testing::Message() << line_count << (as_lines ? " as lines" : " as bytes"));
      std::vector<std::string> pieces;
      GatheredOutput gathered([&pieces](const std::string& bytes) { pieces.push_back(bytes); });
      const Output out = gathered.AsOutput();
      const MoveLineSink lines = gathered.Lines(false, files);
      std::string written;
      for (int n = 0; n < line_count; ++n) {
        const Text name = U"Pic" + FromHostBytes(std::to_string(n)) + U".jpg";
        const MoveLine line{name, name, U"C:\\PICS\\Pic", StepEnd::WouldMove};
        if (as_lines) {
          lines(line);
        } else {
          out(HostLine(line));
        }
        written += HostLine(line);
      }
      const std::size_t before_flush = pieces.size();
      gathered.Flush();
      gathered.Flush();
      std::string handed_on;
      for (std::size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ('\n', pieces[k].back());
        // Only what the flush handed on may be smaller than a piece.
        if (k + 1 < pieces.size()) {
          EXPECT_GE(pieces[k].size(), GatheredOutput::kPieceBytes);
        }
        EXPECT_LT(pieces[k].size(), GatheredOutput::kPieceBytes + 64);
        handed_on += pieces[k];
      }
      EXPECT_EQ(written, handed_on);
      EXPECT_EQ(line_count == 3, before_flush == 0);
      EXPECT_EQ(before_flush + 1, pieces.size());
    }
  }
}

}  // namespace

}  // namespace quillmoor
