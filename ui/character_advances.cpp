/*
 * Adds up text widths from advances cached per UTF-16 unit: an array below 256, a hash above.
 */
#include "ui/character_advances.h"

#include <QChar>

namespace quillmoor {

CharacterAdvances::CharacterAdvances(const QFont& font) : metrics_(font) {
  // Below 0 means not measured yet, since 0 is a real advance.
  latin_.fill(-1);
  for (char16_t c = u' '; c < u'\x7F'; ++c) latin_[c] = metrics_.horizontalAdvance(QChar(c));
}

int CharacterAdvances::width(QStringView text) {
  int sum = 0;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    const int known = unit < latin_.size() ? latin_[unit] : -1;
    sum += known >= 0 ? known : measured(unit);
  }
  return sum;
}

int CharacterAdvances::measured(char16_t c) {
  // width() found this slot negative, so it is measured without another look.
  if (c < latin_.size()) return latin_[c] = metrics_.horizontalAdvance(QChar(c));
  const auto known = others_.constFind(c);
  if (known != others_.cend()) return *known;
  return *others_.insert(c, metrics_.horizontalAdvance(QChar(c)));
}

}  // namespace quillmoor
