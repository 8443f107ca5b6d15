/*
 * Converts text both ways by plain arithmetic on UTF-16 units. appendToQString sizes the string by
 * utf16Length and lets writeUtf16 fill it, so those two must agree on which characters take two
 * units. Lone surrogates pass unchanged in both directions.
 */
#include "ui/qt_text.h"

#include <QByteArray>
#include <QFile>

#include "core/shown_name.h"

namespace quillmoor {

namespace {

constexpr char32_t kFirstPlaneAbove = 0x10000;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

QString toQString(const Text& text) {
  QString result;
  appendToQString(result, text);
  return result;
}

qsizetype utf16Length(const Text& text) {
  qsizetype units = 0;
  for (const char32_t c : text) units += c < kFirstPlaneAbove ? 1 : 2;
  return units;
}

void appendToQString(QString& to, const Text& text) {
  const qsizetype start = to.size();
  // Resized before data() is taken, since growing the string may move its buffer.
  to.resize(start + utf16Length(text));
  writeUtf16(text, reinterpret_cast<char16_t*>(to.data()) + start);
}

char16_t* writeUtf16(const Text& text, char16_t* out) {
  for (const char32_t c : text) {
    if (c < kFirstPlaneAbove) {
      *out++ = static_cast<char16_t>(c);
      continue;
    }
    // U+1F600 leaves 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten, 0x200, give
    // 0xDE00.
    const char32_t offset = c - kFirstPlaneAbove;
    *out++ = static_cast<char16_t>(0xD800 + (offset >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
  }
  return out;
}

Text toText(const QString& text) {
  Text result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // The bound is tested before text[i + 1] is read, so a high surrogate at the very end stays a
    // character by itself.
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1].unicode())) {
      const char16_t low = text[++i].unicode();
      result.push_back(kFirstPlaneAbove + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00));
      continue;
    }
    result.push_back(unit);
  }
  return result;
}

QString shownName(const QString& name) { return toQString(ShownName(toText(name))); }

QString hostPathText(const Result<std::string>& host_path) {
  return host_path.Ok() ? QFile::decodeName(QByteArray::fromStdString(*host_path)) : QString();
}

std::string hostBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace quillmoor
