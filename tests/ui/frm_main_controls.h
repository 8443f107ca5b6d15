#pragma once

// The window's controls, found by their object names as a screen reader or a
// test script would find them; a name the window lacks throws, which fails
// the running test.

#include <stdexcept>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include "ui/directory_list.h"
#include "ui/drive_combo.h"
#include "ui/file_list.h"
#include "ui/frm_main.h"
#include "ui/move_list_box.h"

namespace quillmoor {

template <class Control>
Control* FoundControl(const frmMain& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) throw std::logic_error(std::string("the window has no control ") + name);
  return control;
}

// Named as the window names them, so a test reads as the window's design does.
inline QCheckBox* chkUppercase(const frmMain& w) {
  return FoundControl<QCheckBox>(w, "chkUppercase");
}
inline MoveListBox* txtMoveList(const frmMain& w) {
  return FoundControl<MoveListBox>(w, "txtMoveList");
}
inline QLabel* lblMoveList(const frmMain& w) { return FoundControl<QLabel>(w, "lblMoveList"); }
inline QLabel* lblMinFiles(const frmMain& w) { return FoundControl<QLabel>(w, "lblMinFiles"); }
inline QLineEdit* txtMinFiles(const frmMain& w) {
  return FoundControl<QLineEdit>(w, "txtMinFiles");
}
inline DriveCombo* Drive1(const frmMain& w) { return FoundControl<DriveCombo>(w, "Drive1"); }
inline DirectoryList* Dir1(const frmMain& w) { return FoundControl<DirectoryList>(w, "Dir1"); }
inline QLabel* Image1(const frmMain& w) { return FoundControl<QLabel>(w, "Image1"); }
inline QPushButton* cmdRefresh(const frmMain& w) {
  return FoundControl<QPushButton>(w, "cmdRefresh");
}
inline FileList* File1(const frmMain& w) { return FoundControl<FileList>(w, "File1"); }
inline QLabel* lblNumFilesRead(const frmMain& w) {
  return FoundControl<QLabel>(w, "lblNumFilesRead");
}
inline QLineEdit* txtNumFilesRead(const frmMain& w) {
  return FoundControl<QLineEdit>(w, "txtNumFilesRead");
}
inline QCheckBox* chkJustTesting(const frmMain& w) {
  return FoundControl<QCheckBox>(w, "chkJustTesting");
}
inline QPushButton* cmdGo(const frmMain& w) { return FoundControl<QPushButton>(w, "cmdGo"); }

}  // namespace quillmoor
