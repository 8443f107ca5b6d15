#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QStringView>
#include <array>

class QFont;

namespace quillmoor {

/// How far a font moves on after each character, for summing the widths of
/// many names without asking the font each time. A character's advance is
/// measured the first time it is met; the printable ones of the first 128,
/// of which nearly every name is made, are measured when the table is made,
/// and the first 256 are looked up in a table.
class CharacterAdvances {
 public:
  explicit CharacterAdvances(const QFont& font);

  /// The advance of the character with code `c` below 256 when measured
  /// already; below 0 when not.
  [[nodiscard]] int knownLatin(char16_t c) const { return latin_[c]; }
  /// The advances of `text`'s units added up, each measured where it is not
  /// known yet.
  [[nodiscard]] int width(QStringView text);

 private:
  [[nodiscard]] int measured(char16_t c);

  QFontMetrics metrics_;
  std::array<int, 256> latin_;
  QHash<char16_t, int> others_;
};

}  // namespace quillmoor
