// Builds the real collaborators of the window and opens it.
#include <QApplication>
#include <QtGlobal>

#include "platform/layer_warnings.h"
#include "platform/posix_file_services.h"
#include "settings/qsettings_store.h"
#include "ui/frm_main.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"
#include "ui/qt_message_box.h"

int main(int argc, char* argv[]) {
  using namespace quillmoor;
  QApplication application(argc, argv);
  SetWarningSink([](const std::string& message) { qWarning("%s", message.c_str()); });
  PosixFileServices files;  // drives from the mount table
  QSettingsStore settings;
  QtMessageBox messages;
  QtDesktop desktop;
  MainWindow window(files, settings, messages, desktop);
  window.client().load();  // may show its message before the window comes up
  window.show();
  return QApplication::exec();
}
