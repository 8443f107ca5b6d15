/*
 * Builds a JSON object as text, field by field: Key writes the comma and the name, then the Add
 * method appends its value. fields_ holds the still open object throughout, and Line closes only a
 * copy, so fields can be added after it.
 */
#include "cli/json_object.h"

#include <algorithm>

#include "core/host_text.h"

namespace quillmoor {

namespace {

// A host byte that is not part of valid UTF-8 stands in a text as U+DC00
// and the byte.
bool IsEscapedByte(char32_t code) { return code >= 0xDC80 && code <= 0xDCFF; }

void AppendQuoted(std::string& out, const Text& value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += '"';
  for (const char32_t code : value) {
    if (code == U'"' || code == U'\\') {
      out += '\\';
      out += static_cast<char>(code);
    } else if (code < 0x20) {
      out += "\\u00";
      out += kDigits[code >> 4];
      out += kDigits[code & 0xF];
    } else if (IsEscapedByte(code)) {
      AppendUtf8Code(out, U'\uFFFD');
    } else {
      AppendUtf8Code(out, code);
    }
  }
  out += '"';
}

}  // namespace

void JsonObject::Key(std::string_view key) {
  // fields_ starts as the brace alone, so a longer text means that a field came before.
  if (fields_.size() > 1) fields_ += ',';
  fields_ += '"';
  // Written without escaping, so a key must hold no quote, backslash or control character.
  fields_ += key;
  fields_ += "\":";
}

JsonObject& JsonObject::AddText(std::string_view key, const Text& value) {
  Key(key);
  AppendQuoted(fields_, value);
  if (std::any_of(value.begin(), value.end(), IsEscapedByte)) {
    static constexpr char kDigits[] = "0123456789abcdef";
    Key(std::string(key) + "_hex");
    fields_ += '"';
    // Covers the whole value, not just its invalid bytes. As unsigned char a byte such as 0xFF
    // stays 255, where a signed one would give a negative index.
    for (const unsigned char byte : ToHostBytes(value)) {
      fields_ += kDigits[byte >> 4];
      fields_ += kDigits[byte & 0xF];
    }
    fields_ += '"';
  }
  return *this;
}

JsonObject& JsonObject::AddHostBytes(std::string_view key, std::string_view bytes) {
  return AddText(key, FromHostBytes(bytes));
}

JsonObject& JsonObject::AddNumber(std::string_view key, long long value) {
  Key(key);
  fields_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::AddFlag(std::string_view key, bool value) {
  Key(key);
  fields_ += value ? "true" : "false";
  return *this;
}

}  // namespace quillmoor
