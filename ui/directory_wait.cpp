#include "ui/directory_wait.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "ui/qt_text.h"

namespace quillmoor {

std::unique_ptr<DirectoryHold> HoldForWindowRun(DirectoryLocks& locks, const std::string& folder,
                                                const QString& directory, QWidget* window) {
  std::unique_ptr<DirectoryHold> hold = locks.TryHold(folder, DirectoryLocks::Purpose::Run);
  if (hold != nullptr) return hold;
  // Window-modal, so that while it waits only the dialog takes the user's
  // input, and the run that waits cannot be started twice.
  QProgressDialog waiting(
      QCoreApplication::translate("quillmoor::frmMain",
                                  "Waiting for another run in %1 to end (a GO, an Undo or a "
                                  "watch)...")
          .arg(shownName(directory)),
      QCoreApplication::translate("quillmoor::frmMain", "Stop waiting"), 0, 0, window);
  waiting.setObjectName(QStringLiteral("directoryWait"));
  waiting.setWindowModality(Qt::WindowModal);
  waiting.setMinimumDuration(0);
  waiting.show();
  return HoldForRun(locks, folder, [&waiting] {
    QCoreApplication::processEvents();
    return !waiting.wasCanceled();
  });
}

}  // namespace quillmoor
