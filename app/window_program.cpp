// The window with its real collaborators: the drives of this machine, the
// user's settings and modal message boxes.
#include <malloc.h>

#include <QApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/window_program.h"
#include "core/shown_name.h"
#include "platform/posix_directory_locks.h"
#include "platform/posix_file_services.h"
#include "platform/posix_record_folder.h"
#include "settings/qsettings_store.h"
#include "ui/desktop_application.h"
#include "ui/frm_main.h"
#include "ui/listed_ahead.h"
#include "ui/main_window.h"
#include "ui/paint_ahead.h"
#include "ui/program_translations.h"
#include "ui/qt_desktop.h"
#include "ui/qt_message_box.h"

namespace quillmoor {

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Set while the platform plugin starts: the first trouble it met, which names
// the cause ("could not connect to display :1"); what follows are its effects.
std::string platform_trouble;
QtMessageHandler handler_before = nullptr;

// Qt ends the process with abort() when no platform plugin can start; the
// user gets one line naming the cause and the status of a usage error.
void WatchPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::string category = context.category != nullptr ? context.category : "";
  if (type == QtFatalMsg) {
    const std::string cause = platform_trouble.empty()
                                  ? "the display's platform plugin could not start"
                                  : platform_trouble;
    std::fprintf(stderr, "quillmoor: cannot open the window: %s\n", ShownName(cause).c_str());
    std::_Exit(2);
  }
  if (category.rfind("qt.qpa", 0) == 0 && type >= QtWarningMsg) {
    if (platform_trouble.empty()) platform_trouble = text.toStdString();
    return;
  }
  if (handler_before != nullptr) handler_before(type, context, text);
}

}  // namespace

int RunWindow(int argc, char* argv[], const std::optional<std::string>& folder) {
  // What the window's other threads put into the layer (the directories it
  // keeps, read ahead while the window is made) outlives their work and is
  // let go by the window's thread. Memory that a pool of a thread's own got
  // back would serve the window no more, and a later GO's peak would count
  // it on top of its own: every thread takes from one pool.
  ::mallopt(M_ARENA_MAX, 1);
  // A platform named in the environment (offscreen, say) needs no display.
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "quillmoor: cannot open the window: no display (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set); for a run without one see quillmoor --help\n");
    return 2;
  }
  handler_before = qInstallMessageHandler(WatchPlatformStart);
  QApplication application(argc, argv);
  prepareDesktopApplication(application);
  qInstallMessageHandler(handler_before);
  if (!platform_trouble.empty()) {
    std::fprintf(stderr, "%s\n", ShownName(platform_trouble).c_str());
  }
  // The window speaks the language of the user's locale.
  const ProgramTranslations translations{QLocale()};

  PosixFileServices files;  // drives from the mount table
  QSettingsStore settings;
  QtMessageBox messages;
  QtDesktop desktop;
  // Without a home folder no GO keeps a record, and each says it cannot be
  // undone.
  const std::optional<std::string> record_folder = UserRecordFolder();
  PosixRecordFolder records(record_folder.value_or(std::string()));
  PosixDirectoryLocks locks(UserWatchLockFolder(record_folder));
  // The remembered directory is read while the window is made; a folder
  // given instead is read as the window is loaded.
  ListedAhead listed(files, folder ? Text() : frmMain::directoryToLoad(settings),
                     frmMain::picturePattern());
  MainWindow window(listed, settings, messages, records, desktop);
  window.client().setDirectoryLocks(locks);
  paintAhead(window);   // while the directory is read
  window.load(folder);  // may show its message first
  window.show();
  return QApplication::exec();
}

}  // namespace quillmoor
