#pragma once

#include <vector>

#include <QString>

#include "ui/box_lines.h"

namespace quillmoor {

/// A text cut into its lines at its line feeds, kept as it came with where
/// each line begins.
class ShownLines : public BoxLines {
 public:
  /// One empty line.
  ShownLines() : starts_{0} {}
  explicit ShownLines(QString text);

  [[nodiscard]] int count() const override { return static_cast<int>(starts_.size()); }
  [[nodiscard]] QString line(int row) const override;
  [[nodiscard]] qsizetype length(int row) const override;
  [[nodiscard]] QString text() const override { return text_; }

 private:
  QString text_;
  std::vector<qsizetype> starts_;
};

}  // namespace quillmoor
