#include "ui/qt_text.h"

namespace quillmoor {

namespace {

constexpr char32_t kFirstPlaneAbove = 0x10000;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

QString toQString(const Text& text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char32_t c : text) {
    if (c < kFirstPlaneAbove) {
      result.append(QChar(static_cast<char16_t>(c)));
      continue;
    }
    const char32_t offset = c - kFirstPlaneAbove;
    result.append(QChar(static_cast<char16_t>(0xD800 + (offset >> 10))));
    result.append(QChar(static_cast<char16_t>(0xDC00 + (offset & 0x3FF))));
  }
  return result;
}

Text toText(const QString& text) {
  Text result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1].unicode())) {
      const char16_t low = text[++i].unicode();
      result.push_back(kFirstPlaneAbove + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00));
      continue;
    }
    result.push_back(unit);
  }
  return result;
}

}  // namespace quillmoor
