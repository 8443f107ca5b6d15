/*
 * Opens the real window offscreen for a benchmark, over a given folder as drive Q:. The
 * constructor stores the settings that Open then reads to find the directory, so they must be in
 * place first. Both have to run inside WithApplication, since widgets need a living QApplication.
 */
#include "bench/window_desktop.h"

#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>

#include "ui/file_list.h"
#include "ui/paint_ahead.h"

namespace quillmoor {

Desktop::Desktop(const std::string& drive_folder)
    : files(DrivesFromFolders({{U'Q', drive_folder}})), records(drive_folder + "-records") {
  settings.values[kDriveKey] = QStringLiteral("q:");
  settings.values[kDirectoryKey] = QStringLiteral("Q:\\PICS");
  settings.values[kMinFilesKey] = QStringLiteral("2");
}

frmMain& Desktop::Open() {
  listed = std::make_unique<ListedAhead>(files, frmMain::directoryToLoad(settings),
                                         frmMain::picturePattern());
  // The window keeps using what listed points to; as the later member of Desktop, it is destroyed
  // first.
  window = std::make_unique<frmMain>(*listed, settings, messages, records);
  paintAhead(*window);
  window->load();
  window->show();
  Drawn();
  return *window;
}

void Desktop::Drawn() {
  // Handling one event can post others, such as a paint after a layout.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

bool WithApplication(const std::function<bool()>& work) {
  // As the window's program does: its threads share one pool of memory.
  ::mallopt(M_ARENA_MAX, 1);
  // QApplication refers to count and arguments for as long as it lives.
  static char name[] = "quillmoor_bench";
  static char* arguments[] = {name, nullptr};
  int count = 1;
  QApplication application(count, arguments);
  return work();
}

bool StartUpWindow(const std::string& drive_folder, int files, double& seconds) {
  return WithApplication([&] {
    QElapsedTimer timer;
    timer.start();
    Desktop desktop(drive_folder);
    const frmMain& window = desktop.Open();
    seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return desktop.messages.shown == 0 && Find<FileList>(window, "File1").count() == files;
  });
}

}  // namespace quillmoor
