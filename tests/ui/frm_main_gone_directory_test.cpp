// A directory that another program removes while the window shows it.
#include <functional>

#include "tests/ui/frm_main_fixture.h"

namespace quillmoor {

namespace {

struct Action {
  const char* name;
  std::function<void(frmMain&)> take;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

class GoneDirectory : public FrmMainTest, public testing::WithParamInterface<Action> {};

// The window says so and shows the nearest directory above that is left;
// the action itself does nothing: no run, no settings saved, no Undo.
TEST_P(GoneDirectory, IsSaidAndTheNearestDirectoryAboveIsShown) {
  files.AddDirectory(U"C:\\PICS\\Old\\Trip");
  frmMain& window = OpenOnPics();
  cmdGo(window)->click();  // a GO to undo, in C:\PICS: only dog1.gif is left there
  ASSERT_TRUE(window.openFolder(QStringLiteral("C:\\PICS\\Old\\Trip")));
  txtMoveList(window)->clear();
  ASSERT_EQ(FsStatus::Ok, files.RemoveDirectory(U"C:\\PICS\\Old\\Trip"));
  ASSERT_EQ(FsStatus::Ok, files.RemoveDirectory(U"C:\\PICS\\Old"));
  const auto moves_before = files.MovesDone().size();

  GetParam().take(window);

  EXPECT_EQ(
      (std::vector<QString>{"The folder C:\\PICS\\Old\\Trip is gone; C:\\PICS is shown instead."}),
      messages.texts);
  EXPECT_EQ(QString("C:\\PICS"), window.shownDirectory());
  EXPECT_EQ(QString("1"), txtNumFilesRead(window)->text());
  EXPECT_EQ(moves_before, files.MovesDone().size());
  EXPECT_EQ(QString("C:\\PICS"), settings.values[kDirectoryKey]);
  EXPECT_TRUE(txtMoveList(window)->toPlainText().isEmpty());
  EXPECT_EQ(QString("&GO!"), cmdGo(window)->text());
}

INSTANTIATE_TEST_SUITE_P(
    Actions, GoneDirectory,
    testing::Values(Action{"Go", [](frmMain& window) { cmdGo(window)->click(); }},
                    Action{"Refresh", [](frmMain& window) { cmdRefresh(window)->click(); }},
                    Action{"Undo", [](frmMain& window) { window.undoLastGo(); }}),
    [](const testing::TestParamInfo<Action>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace quillmoor
