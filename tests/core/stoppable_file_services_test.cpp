#include "core/stoppable_file_services.h"

#include <gtest/gtest.h>

#include <string>

#include "core/host_text.h"
#include "core/organize_run.h"
#include "tests/support/memory_file_services.h"

namespace quillmoor {

namespace {

// Four roots of three files each in C:\PICS.
struct PictureDisk {
  PictureDisk() {
    files.AddDrive(U'C', U"root");
    for (const char32_t* root : {U"ant", U"bee", U"cat", U"dog"}) {
      for (const char32_t* number : {U"1", U"2", U"3"}) {
        files.AddFile(Text(U"C:\\PICS\\") + root + number + U".jpg", "picture");
      }
    }
  }
  MemoryFileServices files;
};

TEST(StoppableFileServices, AStopAtAnyMomentLeavesEveryLineMovedAndNothingElse) {
  for (int allowed = 0; allowed < 100; ++allowed) {
    SCOPED_TRACE(allowed);
    PictureDisk disk;
    int asked = 0;
    StoppableFileServices stoppable(disk.files, [&asked, allowed] { return ++asked > allowed; });
    RootList roots;
    const Text moves =
        OrganizeRun(stoppable, roots, {U"c: [root]", U"C:\\PICS", U"2", true, false}, nullptr);
    // Every line is a move that was done, in the order done, and no move was
    // done without its line.
    Text expected;
    for (const auto& [from, to] : disk.files.MovesDone()) {
      const size_t slash = to.rfind(U'\\');
      expected += to.substr(slash + 1) + U"--> " + to.substr(0, slash) + U"\r\n";
    }
    EXPECT_EQ(ToHostBytes(expected), ToHostBytes(moves));
    // Each of the twelve files is either still in C:\PICS or moved.
    EXPECT_EQ(12u, disk.files.Entries(U"C:\\PICS").size() - disk.files.DirectoriesMade().size() +
                       disk.files.MovesDone().size());
    if (!stoppable.stopped()) {
      EXPECT_EQ(12u, disk.files.MovesDone().size());
      return;
    }
  }
  ADD_FAILURE() << "the run never got to its end";
}

}  // namespace

}  // namespace quillmoor
