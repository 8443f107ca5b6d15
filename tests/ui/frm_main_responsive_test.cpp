// The window stays alive on screen during a long GO: its caption is painted
// before the run, and events other than the user's input keep arriving while
// the run works.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "core/organize_run.h"
#include "tests/ui/frm_main_fixture.h"
#include "ui/responsive_file_services.h"

namespace quillmoor {

namespace {

// A disk on which every listed name takes a while, as on a slow network
// drive; `on_request` watches the window at each request of the run.
class SlowDisk : public MemoryFileServices {
 public:
  std::function<void()> on_request;

  FsStatus MakeDriveCurrent(const Text& drive) override {
    if (on_request) on_request();
    return MemoryFileServices::MakeDriveCurrent(drive);
  }
  bool NextNameInto(Text& name) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    if (on_request) on_request();
    return MemoryFileServices::NextNameInto(name);
  }
};

void Seed(MemoryFileServices& disk) {
  disk.AddDrive(U'C', U"root");
  for (int i = 1; i <= 12; ++i) {
    disk.AddFile(U"C:\\PICS\\beach" + Text(1, U'0' + i / 10) + Text(1, U'0' + i % 10) + U".jpg",
                 "jpeg");
  }
  disk.AddFile(U"C:\\PICS\\dog1.gif", "gif");
}

class PaintsWhileWorking : public QObject {
 public:
  explicit PaintsWhileWorking(QPushButton& go) : go_(go) { go_.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && go_.text() == QString("Working...")) ++count;
    return QObject::eventFilter(watched, event);
  }

 private:
  QPushButton& go_;
};

TEST(FrmMainResponsiveTest, TheRunThroughItSeesAndDoesExactlyWhatItWouldDirectly) {
  MemoryFileServices direct;
  MemoryFileServices decorated;
  for (MemoryFileServices* disk : {&direct, &decorated}) {
    Seed(*disk);
    disk->FailOn(U"C:\\PICS\\beach05.jpg", FsStatus::NoPermission, FsOperation::Move);
  }
  const RunChoices choices{U"c: [root]", U"C:\\PICS", U"2", true, false};
  RootList direct_roots;
  RootList decorated_roots;
  const MessageSink ignore = [](RunMessage) {};

  const Text direct_moves = OrganizeRun(direct, direct_roots, choices, ignore);
  ResponsiveFileServices responsive(decorated);
  const Text decorated_moves = OrganizeRun(responsive, decorated_roots, choices, ignore);

  EXPECT_EQ(direct_moves, decorated_moves);
  EXPECT_NE(Text::npos, decorated_moves.find(U"not moved"));
  EXPECT_EQ(direct.Calls(), decorated.Calls());
  EXPECT_EQ(direct.Entries(U"C:\\PICS\\Beach"), decorated.Entries(U"C:\\PICS\\Beach"));
}

TEST(FrmMainResponsiveTest, GoPaintsItsCaptionBeforeTheRunAndKeepsEventsFlowing) {
  SlowDisk disk;
  Seed(disk);
  MemorySettingsStore settings;
  settings.values = {{kDriveKey, "c: [root]"}, {kDirectoryKey, "C:\\PICS"}, {kMinFilesKey, "2"}};
  RecordingMessageBox messages;
  MemoryRecordFolder records;
  frmMain window(disk, settings, messages, records);
  window.load();
  chkJustTesting(window)->setChecked(true);
  window.show();
  QCoreApplication::processEvents();  // the first paint of the window is behind us

  const PaintsWhileWorking paints(*cmdGo(window));
  std::optional<int> paints_at_run_start;
  bool posted_event_arrived = false;
  bool arrived_during_run = false;
  disk.on_request = [&] {
    if (!paints_at_run_start) {
      paints_at_run_start = paints.count;
      QTimer::singleShot(0, [&] { posted_event_arrived = true; });
    }
    if (posted_event_arrived) arrived_during_run = true;
  };

  cmdGo(window)->click();

  EXPECT_GE(paints_at_run_start.value_or(0), 1);
  EXPECT_TRUE(arrived_during_run);
  EXPECT_EQ(12, txtMoveList(window)->toPlainText().count("--> "));
}

}  // namespace

}  // namespace quillmoor
