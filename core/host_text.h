#pragma once

#include <string>
#include <string_view>

#include "core/text.h"

namespace quillmoor {

/// Decodes host bytes (UTF-8) into a text; every byte that is not part of a
/// valid UTF-8 sequence becomes the escape character U+DC00 + byte (bytes 80
/// to FF, so U+DC80 to U+DCFF). Overlong forms, encoded surrogates, codes
/// above 10FFFF and cut-off sequences are invalid, one escape per byte.
///   "caf\xC3\xA9" => U"café"      "a\xFFb" => U"a\xDCFFb"
[[nodiscard]] Text FromHostBytes(std::string_view bytes);

/// Encodes a text back into host bytes; escape characters become their byte
/// again, so ToHostBytes(FromHostBytes(b)) == b for every byte string b.
[[nodiscard]] std::string ToHostBytes(const Text& text);

/// Appends ToHostBytes(text) to `out`.
void AppendHostBytes(std::string& out, std::u32string_view text);

/// Appends the UTF-8 form of one code of at most U+10FFFF, a surrogate
/// included (as its three bytes), with no escape taken back.
void AppendUtf8Code(std::string& out, char32_t code);

}  // namespace quillmoor
