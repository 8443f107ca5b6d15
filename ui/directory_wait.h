#pragma once

#include <memory>
#include <string>

#include <QString>

#include "core/directory_locks.h"

class QWidget;

namespace quillmoor {

/// Holds the host folder `folder` for a run of the window. While another run
/// holds it (a GO of another window, an Undo, a watch), a dialog over
/// `window` says so, with `directory` as the user knows it, and offers to
/// stop waiting: nullptr then.
[[nodiscard]] std::unique_ptr<DirectoryHold> HoldForWindowRun(DirectoryLocks& locks,
                                                              const std::string& folder,
                                                              const QString& directory,
                                                              QWidget* window);

}  // namespace quillmoor
