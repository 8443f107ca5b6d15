/*
 * Checks the text and the line lengths made for showing a move list. The first two tests compare
 * shownLines with MoveListText, once on the outcome of a run over in-memory files and once on undo
 * steps written by hand. The last builds a ShownMoveList and holds its rows, lengths and whole
 * text against each other and against shownLine and shownLines.
 */
#include "ui/shown_move_list.h"

#include <gtest/gtest.h>

#include "core/organize_run.h"
#include "tests/support/memory_file_services.h"
#include "tests/ui/qt_printers.h"
#include "ui/qt_text.h"

namespace quillmoor {

namespace {

// OrganizeRun takes its observer by reference, so one must exist, though the test looks only at
// the outcome.
class NoObserver : public RunObserver {
 public:
  void Planned(const RunPlan&) override {}
  void MakingDirectory(std::size_t) override {}
  void MadeDirectory(std::size_t) override {}
  void Unplanned(const PlannedMove&) override {}
  void Moved(std::size_t, FsStatus) override {}
};

// Levels the line endings, as the run's text may hold CR LF where the shown text has a line feed
// alone.
QString WithLineFeeds(const MoveList& lines) {
  return toQString(MoveListText(lines)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TEST(ShownMoveList, UntranslatedLinesAreTheRunsWithLineFeeds) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  // Names are never taken for place markers.
  for (const char32_t* name :
       {U"beach01.jpg", U"beach02.jpg", U"p%1q1.jpg", U"p%1q2.jpg", U"sea1.jpg", U"sea2.jpg"}) {
    files.AddFile(U"C:\\PICS\\" + Text(name), "");
  }
  files.FailOn(U"C:\\PICS\\beach01.jpg", FsStatus::DiskFull, FsOperation::Move);
  files.FailOn(U"C:\\PICS\\p%1q2.jpg", FsStatus::NotReady, FsOperation::Move);
  files.FailOn(U"C:\\PICS\\Sea", FsStatus::NoPermission, FsOperation::MakeDirectory);
  RootList roots;
  NoObserver observer;

  const RunOutcome outcome =
      OrganizeRun(files, roots, {U"c:", U"C:\\PICS", U"2", true, false}, nullptr, observer);

  // beach01.jpg and p%1q2.jpg fail in the move itself, sea1.jpg and sea2.jpg because their folder
  // cannot be made: 2 + 2 = 4. Without this check the comparison below could pass with no failure
  // worded at all.
  ASSERT_EQ(4, outcome.counts.not_moved);
  EXPECT_EQ(WithLineFeeds(outcome.lines), shownLines(outcome.lines));
}

TEST(ShownMoveList, UndoLinesSayWhyAFileStayed) {
  MoveList lines;
  lines.Add({U"beach01.jpg", U"Beach01.jpg", U"C:\\PICS\\Beach", StepEnd::PutBack});
  lines.Add({U"beach02.jpg", U"Beach02.jpg", U"C:\\PICS\\Beach", StepEnd::NotPutBack,
             FsStatus::AlreadyExists});

  EXPECT_EQ(QStringLiteral("beach01.jpg<-- C:\\PICS\\Beach\\Beach01.jpg\n"
                           "beach02.jpg<-- C:\\PICS\\Beach\\Beach02.jpg (not put back: its old "
                           "name is taken)\n"),
            shownLines(lines));
  EXPECT_EQ(WithLineFeeds(lines), shownLines(lines));
}

// The box places every position by these lengths before it makes a line,
// so each must be that of the line it stands for: names beyond the first
// plane take two units, and a reason is counted in the window's words.
TEST(ShownMoveList, TellsEachLinesLengthAsTheLineIsMade) {
  MoveList steps;
  steps.Add({U"beach01.jpg", U"Beach01.jpg", U"C:\\PICS\\Beach", StepEnd::Moved});
  steps.Add({U"\x1F600sea1.jpg", U"\x1F600sea1.jpg", U"C:\\PICS\\\x1F600sea", StepEnd::WouldMove});
  steps.Add({U"caf\xE9\xDC80.jpg", U"Caf\xE9\xDC80.jpg", U"C:\\PICS\\Caf\xE9", StepEnd::NotMoved,
             FsStatus::DiskFull});
  // This folder already ends in a backslash, unlike the others, so length and line must agree on
  // the separator too.
  steps.Add({U"beach02.jpg", U"Beach02.jpg", U"C:\\", StepEnd::PutBack});
  steps.Add({U"beach03.jpg", U"Beach03.jpg", U"C:\\PICS\\Beach", StepEnd::NotPutBack,
             FsStatus::AlreadyExists});
  const ShownMoveList shown{steps};

  // Five steps give six lines: the line feed after the last step opens an empty row 5.
  ASSERT_EQ(6, shown.count());
  for (int row = 0; row < shown.count(); ++row) {
    EXPECT_EQ(shown.line(row).size(), shown.length(row)) << row;
  }
  EXPECT_EQ(QString(), shown.line(5));
  EXPECT_EQ(shownLines(steps), shown.text());
  EXPECT_EQ(shownLine(steps[2]), shown.line(2));
}

}  // namespace

}  // namespace quillmoor
