#include "ui/drive_combo.h"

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
  if (text.isEmpty()) return false;
  const QChar letter = text.front().toLower();
  for (int i = 0; i < count(); ++i) {
    const QString entry = itemText(i);
    if (entry.isEmpty() || entry.front().toLower() != letter) continue;
    setCurrentIndex(i);
    return true;
  }
  return false;
}

}  // namespace quillmoor
