#pragma once

#include <QString>
#include <optional>
#include <string>

#include "core/result.h"
#include "core/text.h"

namespace quillmoor {

/// Converts between the program's texts (code points) and Qt's UTF-16, code
/// unit by code unit, so that the escape characters U+DC80..U+DCFF that stand
/// for invalid host bytes survive the trip both ways; Qt's own conversions
/// would replace those lone surrogates.
///   U"café" <=> u"café"   U"a\xDCFFb" <=> u"a\xDCFFb"   U"\x1F600" <=> u"\xD83D\xDE00"
[[nodiscard]] QString toQString(const Text& text);
/// How many UTF-16 units toQString makes of `text`.
[[nodiscard]] qsizetype utf16Length(const Text& text);
/// Appends `text` to `to` as toQString converts it, with no text of its own
/// in between.
void appendToQString(QString& to, const Text& text);
/// Writes `text` as toQString converts it from `out` on, which has room for
/// utf16Length(text) units; where the writing ended.
char16_t* writeUtf16(const Text& text, char16_t* out);

/// A surrogate pair becomes one code point; any other code unit, a lone
/// surrogate included, stays one character.
[[nodiscard]] Text toText(const QString& text);

/// A path or a name as a message of the window shows it: its control
/// characters escaped as \xHH, so the message keeps its lines.
[[nodiscard]] QString shownName(const QString& name);

/// A host path as Qt's file functions and the desktop take it, its bytes in
/// the locale's file-name encoding; the empty text when there is none.
[[nodiscard]] QString hostPathText(const Result<std::string>& host_path);
/// The inverse of hostPathText: the host's bytes of a path that Qt's file
/// functions and the desktop give.
[[nodiscard]] std::string hostBytes(const QString& path);

}  // namespace quillmoor
