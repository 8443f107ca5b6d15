#pragma once

// A window over the in-memory disk and settings store, with a message box
// that records instead of blocking.

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include "tests/support/memory_record_folder.h"
#include "tests/support/memory_settings_store.h"
#include "tests/ui/frm_main_controls.h"
#include "tests/ui/list_fixture.h"
#include "tests/ui/qt_printers.h"
#include "ui/directory_list.h"
#include "ui/drive_combo.h"
#include "ui/file_list.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"

namespace quillmoor {

class RecordingMessageBox : public MessageBox {
 public:
  void show(const QString& text) override { texts.push_back(text); }
  std::vector<QString> texts;
};

/// The disk: C: [root] holds the program in C:\TOOLS (one picture there) and
/// the pictures of C:\PICS; D: [USB] holds D:\PHOTOS; E: [CDROM] has no
/// medium. C: is current, every drive at its root.
class FrmMainTest : public testing::Test {
 protected:
  FrmMainTest() {
    AddDesktopDrives(files);
    files.AddFile(U"C:\\TOOLS\\quillmoor", "program");
    files.AddFile(U"C:\\TOOLS\\icon.gif", "gif");
    files.SetProgramFolder(U"C:\\TOOLS");
    for (const char32_t* name : {U"beach01.jpg", U"beach02.jpg", U"beach03.jpg", U"dog1.gif",
                                 U"beach04.txt", U"notes.txt"}) {
      files.AddFile(Text(U"C:\\PICS\\") + name, "picture");
    }
    files.AddFile(U"D:\\PHOTOS\\sea1.jpg", "jpeg");
    files.AddFile(U"D:\\PHOTOS\\sea2.JPG", "jpeg");
  }

  void Remember(const QString& drive, const QString& directory, const QString& minimum) {
    settings.values[kDriveKey] = drive;
    settings.values[kDirectoryKey] = directory;
    settings.values[kMinFilesKey] = minimum;
  }

  /// Creates the window and runs its start-up.
  frmMain& Open() {
    window = std::make_unique<frmMain>(files, settings, messages, records);
    window->load();
    return *window;
  }

  /// Starts on C:\PICS holding beach01..03.jpg, dog1.gif, beach04.txt and
  /// notes.txt, with `minimum` in the box.
  frmMain& OpenOnPics(const QString& minimum = QStringLiteral("2")) {
    Remember(QStringLiteral("c: [root]"), QStringLiteral("C:\\PICS"), minimum);
    Open();
    EXPECT_TRUE(messages.texts.empty());
    return *window;
  }

  MemoryFileServices files;
  MemorySettingsStore settings;
  RecordingMessageBox messages;
  MemoryRecordFolder records;
  std::unique_ptr<frmMain> window;
};

}  // namespace quillmoor
