#pragma once

// The window opened offscreen on drive Q:, remembered at Q:\PICS with the
// minimum 2, with the program's layer and record folder and doubles for its
// settings and its messages: what a benchmark of the window needs.

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <string>

#include "platform/posix_file_services.h"
#include "platform/posix_record_folder.h"
#include "tests/support/memory_settings_store.h"
#include "ui/frm_main.h"
#include "ui/listed_ahead.h"
#include "ui/message_box.h"

namespace quillmoor {

/// A control of the window by its object name.
template <class Control>
Control& Find(const frmMain& window, const char* name) {
  return *window.findChild<Control*>(QString::fromLatin1(name));
}

class CountingMessageBox : public MessageBox {
 public:
  void show(const QString&) override { ++shown; }
  int shown = 0;
};

struct Desktop {
  /// Drive Q: is `drive_folder`, which holds PICS; the records go to a
  /// folder beside it.
  explicit Desktop(const std::string& drive_folder);

  /// Start-up as the program does it, until the shown window is drawn.
  frmMain& Open();

  /// Lets the window lay out and paint what the last step changed.
  static void Drawn();

  PosixFileServices files;
  MemorySettingsStore settings;
  CountingMessageBox messages;
  // A GO writes its record to the disk as the program does, not into memory
  // that the window's peak would count.
  PosixRecordFolder records;
  // What the window is given: the layer, with the directory it opens read
  // while the window is made and painted ahead, as the program does.
  std::unique_ptr<ListedAhead> listed;
  std::unique_ptr<frmMain> window;
};

/// Runs `work` within a Qt application of its own: a measuring child needs
/// one, and none exists in the parent.
bool WithApplication(const std::function<bool()>& work);

/// The window's start-up, timed from the making of its layer and the window
/// until it is drawn, the application's own start left out. Whether it
/// listed the `files` pictures of Q:\PICS without a message.
bool StartUpWindow(const std::string& drive_folder, int files, double& seconds);

}  // namespace quillmoor
