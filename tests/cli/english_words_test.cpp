/*
 * Pins the exact wording of the line that sums up a run and of the reasons an undo is refused.
 * Each test walks a table and compares whole strings, so a change in punctuation or plural fails
 * too.
 */
#include "cli/english_words.h"

#include <gtest/gtest.h>

namespace quillmoor {

namespace {

TEST(GoSummary, SaysWhatMovedInOneLine) {
  const struct {
    // In order: moved, folders, not moved, lines, and whether the drive was lost. The line count
    // is told only when it differs from moved plus not moved: {25, 6, 1, 26} leaves it out, {4, 2,
    // 1, 6} ends in "(6 lines)" and says "files".
    RunCounts counts;
    bool testing;
    std::string line;
  } kCases[] = {
      {{25, 6, 1, 26}, false, "25 moved into 6 folders, 1 not moved"},
      {{25, 6, 0, 25}, false, "25 moved into 6 folders"},
      {{1, 1, 0, 1}, false, "1 moved into 1 folder"},
      {{0, 0, 0, 0}, false, "0 moved into 0 folders"},
      {{0, 0, 2, 2}, false, "0 moved into 0 folders, 2 not moved"},
      {{3, 1, 1, 4, true},
       false,
       "3 moved into 1 folder, 1 not moved, stopped early: the drive cannot be reached"},
      {{25, 6, 0, 25}, true, "testing: 25 would move into 6 folders"},
      {{1, 1, 0, 1}, true, "testing: 1 would move into 1 folder"},
      // A file listed under several roots has a line under each.
      {{3, 1, 0, 6}, true, "testing: 3 files would move into 1 folder (6 lines)"},
      {{1, 1, 0, 2}, true, "testing: 1 file would move into 1 folder (2 lines)"},
      {{4, 2, 1, 6}, false, "4 files moved into 2 folders, 1 not moved (6 lines)"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.line, GoSummary(c.counts, c.testing));
  }
}

TEST(UndoFaultInWords, SaysWhyAndKeepsWhatTheHostSaid) {
  const struct {
    // The second value, where a case gives one, is the detail quoted in the words: the host's
    // error or the directory.
    UndoFault fault;
    std::string words;
  } kCases[] = {
      {{UndoReason::NothingToUndo}, "there is no GO to undo"},
      {{UndoReason::StateFolderReadOnly}, "the state folder is read-only"},
      {{UndoReason::StateFolderFull}, "the disk of the state folder is full"},
      {{UndoReason::StateFolderNotDirectory}, "the state folder is not a directory"},
      {{UndoReason::StateFolderForeign}, "the state folder belongs to another user"},
      {{UndoReason::StateFolderUnwritable, U"Input/output error"},
       "the state folder cannot be written (Input/output error)"},
      {{UndoReason::DirectoryOnNoDrive, U"/media/card"},
       "its directory /media/card is on no drive"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.words, UndoFaultInWords(c.fault));
  }
}

}  // namespace

}  // namespace quillmoor
