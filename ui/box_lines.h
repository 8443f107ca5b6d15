#pragma once

#include <QString>

namespace quillmoor {

/// The lines that a move list box shows, each made only when the box asks
/// for it, so that a list of 100,000 lines keeps no text of its own.
class BoxLines {
 public:
  virtual ~BoxLines() = default;

  /// How many lines there are; a text ending in a line feed ends in an
  /// empty line, as a text box shows it.
  [[nodiscard]] virtual int count() const = 0;
  /// The line at `row`, which must exist, without its line feed.
  [[nodiscard]] virtual QString line(int row) const = 0;
  /// As many UTF-16 units as line(row) holds, told without making it.
  [[nodiscard]] virtual qsizetype length(int row) const = 0;
  /// Every line, each but the last followed by a line feed.
  [[nodiscard]] virtual QString text() const = 0;
};

}  // namespace quillmoor
