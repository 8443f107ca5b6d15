#pragma once

#include <QTextBrowser>

namespace quillmoor {

/// The program's short handbook, in the window's language: the window, GO
/// and testing, Undo, the command line, and where settings and records
/// live. A window of its own beside the main one, so both can be read at
/// once.
class Handbook : public QTextBrowser {
  Q_OBJECT

 public:
  explicit Handbook(QWidget* parent = nullptr);
};

}  // namespace quillmoor
