#pragma once

#include <QComboBox>
#include <QString>

namespace quillmoor {

class DriveServices;

/// The drop-down of the drives that the file services know, showing one.
class DriveCombo : public QComboBox {
  Q_OBJECT

 public:
  /// Lists the drives with the current drive selected.
  explicit DriveCombo(DriveServices& drives, QWidget* parent = nullptr);

  /// The text of the shown drive, "c: [root]".
  [[nodiscard]] QString drive() const;

  /// Shows the drive whose letter begins `text` ("D:\PICS" selects d:), case
  /// ignored. False when no drive has that letter, the empty text included.
  bool selectDrive(const QString& text);

 signals:
  /// The shown drive changed, by code or by the user; emitted at once, never
  /// for choosing the drive already shown.
  void driveChanged();
};

}  // namespace quillmoor
