#include "ui/drive_combo.h"

#include "core/dos_path.h"
#include "core/drive_services.h"
#include "ui/qt_text.h"

namespace quillmoor {

DriveCombo::DriveCombo(DriveServices& drives, QWidget* parent) : QComboBox(parent) {
  for (const Text& text : drives.DriveTexts()) addItem(toQString(text));
  selectDrive(toQString(Text(1, drives.CurrentDrive())));
  // Connected only now, so filling the list announces nothing. QComboBox
  // signals only a real change of index, at once, whether code or the user
  // made it, and every drive has one entry.
  connect(this, &QComboBox::currentIndexChanged, this, &DriveCombo::driveChanged);
}

QString DriveCombo::drive() const { return currentText(); }

bool DriveCombo::selectDrive(const QString& text) {
  const char32_t letter = DriveLetterOf(toText(text));
  if (letter == 0) return false;
  for (int i = 0; i < count(); ++i) {
    if (DriveLetterOf(toText(itemText(i))) != letter) continue;
    setCurrentIndex(i);
    return true;
  }
  return false;
}

}  // namespace quillmoor
