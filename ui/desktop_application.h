#pragma once

#include <QIcon>

class QCoreApplication;

namespace quillmoor {

/// The id that names the program to the desktop: its desktop entry, icon
/// and metainfo.
inline constexpr char kDesktopId[] = "org.quillmoor.Quillmoor";

/// Names the program to the desktop and to Qt, so QSettings, QStandardPaths
/// and the desktop entry agree ($XDG_CONFIG_HOME/Quillmoor/Quillmoor.ini),
/// and gives its windows the program's icon. Call right after creating the
/// application.
void prepareDesktopApplication(QCoreApplication& application);

/// The program's icon in every size it is drawn in.
[[nodiscard]] QIcon programIcon();

}  // namespace quillmoor
