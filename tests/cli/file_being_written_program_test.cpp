// A camera or a phone still copying into the folder while GO moves its
// files to a sub-directory on another file system (a card, a share): the
// file it writes stays, and so it does when Undo puts files back.
#include <chrono>
#include <string>
#include <vector>

#include "tests/cli/program_fixture.h"
#include "tests/platform/mounted_tmpfs.h"
#include "tests/platform/other_writer.h"

namespace quillmoor {

namespace {

using namespace std::chrono_literals;

class FileBeingWrittenProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    if (!beach_.Mounted()) GTEST_SKIP() << beach_.Why();
  }

  MountedTmpfs beach_{Inbox() + "/Beach"};
};

TEST_F(FileBeingWrittenProgramTest, TheFileStaysThroughGoAndUndoAndSaysWhy) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  std::vector<std::string> after_go;
  {
    // A chunk every half second: no chunk needs to land during the move.
    OtherWriter camera(Inbox() + "/beach02.jpg", "+chunk", -1, 500ms);
    ASSERT_TRUE(camera.Started());

    const ProgramResult go = Run({"--organize", Inbox(), "--min", "2"});

    EXPECT_EQ(1, go.status);
    EXPECT_EQ("Beach01.jpg--> " + InboxOnDrive() + "\\Beach\nBeach02.jpg--> " + InboxOnDrive() +
                  "\\Beach (not moved: the file is still being written)\n",
              go.out);
    EXPECT_EQ("quillmoor: 1 moved into 1 folder, 1 not moved\n", go.err);
    after_go = Tree();
  }
  EXPECT_EQ((std::vector<std::string>{"Beach/", "Beach/Beach01.jpg", "beach02.jpg"}), after_go);
  const std::string written = ReadHostFile(Inbox() + "/beach02.jpg").value_or("");
  EXPECT_TRUE(written.starts_with("beach02.jpg+chunk")) << written;

  OtherWriter viewer_that_saves(Inbox() + "/Beach/Beach01.jpg", "+edit", -1, 500ms);
  ASSERT_TRUE(viewer_that_saves.Started());

  const ProgramResult undo = Run({"--undo"});

  EXPECT_EQ(1, undo.status);
  EXPECT_EQ("beach01.jpg<-- " + InboxOnDrive() +
                "\\Beach\\Beach01.jpg (not put back: the file is still being written)\n",
            undo.out);
  EXPECT_EQ("quillmoor: 0 put back into " + InboxOnDrive() + ", 1 not put back\n", undo.err);
  EXPECT_EQ((std::vector<std::string>{"Beach/", "Beach/Beach01.jpg", "beach02.jpg"}), Tree());
}

}  // namespace

}  // namespace quillmoor
