/*
 * Registers the program's identity with Qt, going only as far as the kind of application object
 * passed in allows.
 */
#include "ui/desktop_application.h"

#include <QApplication>
#include <QGuiApplication>

#include "ui/accessible_names.h"

namespace quillmoor {

void prepareDesktopApplication(QCoreApplication& application) {
  // The settings store keeps its file under these names; they must not change.
  QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor"));
  QCoreApplication::setApplicationName(QStringLiteral("Quillmoor"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMOOR_VERSION));
  // A bare QCoreApplication has no windows, so the icon is not even built.
  if (qobject_cast<QGuiApplication*>(&application) != nullptr) {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QGuiApplication::setWindowIcon(programIcon());
  }
  if (qobject_cast<QApplication*>(&application) != nullptr) installAccessibleNames();
}

QIcon programIcon() {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // Both %1 take the size and %2 the id: 16 gives
    // :/icons/16x16/apps/org.quillmoor.Quillmoor.png.
    icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(kDesktopId),
                 QSize(size, size));
  }
  return icon;
}

}  // namespace quillmoor
