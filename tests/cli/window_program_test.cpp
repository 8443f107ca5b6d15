// The window's side of the built program: it needs a display, and it opens
// at a folder given on the command line.
#include <string>
#include <vector>

#include "tests/cli/program_fixture.h"

namespace quillmoor {

namespace {

using WindowProgramTest = ProgramTest;

TEST_F(WindowProgramTest, WithoutADisplayTheWindowSaysWhyAndGivesStatusTwo) {
  const struct {
    Environment display;
    std::string cause;
  } kCases[] = {
      {{}, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      // A display named but not there: the platform plugin cannot start.
      {{{"DISPLAY", ":97"}}, ""},
      {{{"QT_QPA_PLATFORM", "no-such-platform"}}, "no-such-platform"},
  };
  for (const auto& c : kCases) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{Inbox()}}) {
      SCOPED_TRACE(testing::PrintToString(arguments) + " " + c.cause);
      const ProgramResult result = Run(arguments, c.display);
      EXPECT_EQ(2, result.status);
      EXPECT_EQ(0u, result.err.rfind("quillmoor: cannot open the window: ", 0)) << result.err;
      EXPECT_NE(std::string::npos, result.err.find(c.cause)) << result.err;
      EXPECT_EQ(1, std::count(result.err.begin(), result.err.end(), '\n')) << result.err;
    }
  }
}

TEST_F(WindowProgramTest, TheCommandLineWorksWithoutADisplay) {
  AddFiles({"beach01.jpg", "beach02.jpg"});
  const ProgramResult result = Run({"--organize", Inbox(), "--min", "2"});
  EXPECT_EQ(0, result.status) << result.err;
  EXPECT_EQ((std::vector<std::string>{"Beach/", "Beach/Beach01.jpg", "Beach/Beach02.jpg"}), Tree());
}

TEST_F(WindowProgramTest, TheWindowComesUpAtAFolderOrAtItsUsualPlace) {
  AddFiles({"beach01.jpg"});
  // The window runs until it is closed; one that is still up has started.
  for (const std::string& folder : {Inbox(), InboxOnDrive(), Inbox() + "/missing"}) {
    SCOPED_TRACE(folder);
    RunningProgram window({folder}, Isolated({{"QT_QPA_PLATFORM", "offscreen"}}));
    ASSERT_TRUE(window.Started());
    EXPECT_TRUE(window.StillRunningAfter(1500));
    window.Signal(SIGTERM);
    (void)window.Finish();
  }
}

}  // namespace

}  // namespace quillmoor
