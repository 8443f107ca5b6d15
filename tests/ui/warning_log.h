#pragma once

// Keeps the warnings that the program logs while it lives, instead of
// printing them, so a test can read what was logged.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quillmoor {

class WarningLog {
 public:
  WarningLog() : previous_(qInstallMessageHandler(&Keep)) { current_ = this; }
  ~WarningLog() {
    current_ = nullptr;
    qInstallMessageHandler(previous_);
  }
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;

  [[nodiscard]] const QStringList& Warnings() const { return warnings_; }

 private:
  static void Keep(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (current_ != nullptr && type == QtWarningMsg) current_->warnings_ << text;
  }

  static inline WarningLog* current_ = nullptr;
  QtMessageHandler previous_;
  QStringList warnings_;
};

}  // namespace quillmoor
