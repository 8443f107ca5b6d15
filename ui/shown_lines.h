#pragma once

#include <vector>

#include <QString>
#include <QStringView>

namespace quillmoor {

/// A text cut into its lines at its line feeds, kept as it came with where
/// each line begins: 100,000 lines cost the text and one number a line, and
/// a line is read only when it is asked for. A text ending in a line feed
/// ends in an empty line, as a text box shows it.
class ShownLines {
 public:
  /// One empty line.
  ShownLines() : starts_{0} {}
  explicit ShownLines(QString text);

  [[nodiscard]] int count() const { return static_cast<int>(starts_.size()); }
  /// The line at `row`, which must exist, without its line feed; valid until
  /// the lines change.
  [[nodiscard]] QStringView line(int row) const;
  /// Where the line at `row` begins in the whole text.
  [[nodiscard]] qsizetype start(int row) const { return starts_[static_cast<std::size_t>(row)]; }
  /// The row whose line holds `position` of the whole text, its line feed
  /// counting as the line's.
  [[nodiscard]] int rowAt(qsizetype position) const;
  /// The whole text, line feeds included.
  [[nodiscard]] const QString& text() const { return text_; }

 private:
  QString text_;
  std::vector<qsizetype> starts_;
};

}  // namespace quillmoor
