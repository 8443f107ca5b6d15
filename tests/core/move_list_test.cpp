/*
 * Checks that the list of a run's steps gives back what was put in, and that its text is exactly
 * what the run writes, for one line and for the whole list.
 */
#include "core/move_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmoor {

namespace {

// Every kind of step, names well past a byte per character (an escaped host
// byte, the last code point, a code beyond it), an empty name, and a
// sub-directory that comes back after another.
TEST(MoveList, GivesBackEachLineAsItWasAdded) {
  const std::vector<MoveLine> lines{
      {U"beach01.jpg", U"Beach01.jpg", U"C:\\PICS\\Beach", StepEnd::Moved},
      {U"Beach02.jpg", U"Beach02.jpg", U"C:\\PICS\\Beach", StepEnd::WouldMove},
      {U"caf\u00E9\xDCFF"
       U"1.jpg",
       U"Caf\u00E9\xDCFF"
       U"1.jpg",
       U"C:\\PICS\\Caf\u00E9", StepEnd::NotMoved, FsStatus::DiskFull},
      {U"\U0010FFFF"
       U"1",
       Text(1, char32_t{0xFFFFFFFF}), U"C:\\PICS\\Beach", StepEnd::PutBack},
      {U"", U"x", U"C:\\PICS\\Caf\u00E9", StepEnd::NotPutBack, FsStatus::BeingWritten},
  };
  // All lines go in before one is read, so an Add that disturbed an earlier line would show.
  MoveList list;
  for (const MoveLine& line : lines) list.Add(line);

  ASSERT_EQ(lines.size(), list.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], list[i]) << "line " << i;
}

struct RenderedCase {
  MoveLine line;
  const char32_t* text;
};

TEST(MoveList, EachLineReadsAsTheRunWritesIt) {
  const Text sub = U"C:\\PICS\\Beach";
  // The forward arrow follows the new name and points to the directory; the back arrow follows the
  // old name and comes from the full path of the moved file. A reason in brackets appears just for
  // a failed step, so a planned move reads the same as a done one.
  const RenderedCase cases[] = {
      {{U"beach01.jpg", U"Beach01.jpg", sub, StepEnd::Moved},
       U"Beach01.jpg--> C:\\PICS\\Beach\r\n"},
      {{U"beach01.jpg", U"Beach01.jpg", sub, StepEnd::WouldMove},
       U"Beach01.jpg--> C:\\PICS\\Beach\r\n"},
      {{U"beach01.jpg", U"Beach01.jpg", sub, StepEnd::NotMoved, FsStatus::DiskFull},
       U"Beach01.jpg--> C:\\PICS\\Beach (not moved: the disk is full)\r\n"},
      {{U"beach01.jpg", U"Beach01.jpg", sub, StepEnd::PutBack},
       U"beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg\r\n"},
      {{U"beach01.jpg", U"Beach01.jpg", sub, StepEnd::NotPutBack, FsStatus::AlreadyExists},
       U"beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg (not put back: its old name is taken)\r\n"},
  };
  MoveList list;
  Text all;
  for (const RenderedCase& c : cases) {
    EXPECT_EQ(Text(c.text), LineText(c.line));
    list.Add(c.line);
    all += c.text;
  }
  // Each line brings its own line end, so the list's text is the lines joined with nothing
  // between.
  EXPECT_EQ(all, MoveListText(list));
}

}  // namespace

}  // namespace quillmoor
