/*
 * Walks a name one code point at a time, either copying it or appending an escape for each of its
 * host bytes; the byte overload converts to Text, goes through the same loop and converts back.
 */
#include "core/shown_name.h"

#include "core/host_text.h"

namespace quillmoor {

namespace {

// The escape characters that stand for invalid host bytes (see text.h).
constexpr char32_t kFirstByteEscape = 0xDC80;
constexpr char32_t kLastByteEscape = 0xDCFF;

bool NeedsEscape(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) ||
         (code >= kFirstByteEscape && code <= kLastByteEscape);
}

void AppendEscapedBytes(Text& out, char32_t code) {
  std::string bytes;
  // The lower bound is enough here, because NeedsEscape passes nothing above kLastByteEscape.
  if (code >= kFirstByteEscape) {
    // 0xDCFF - 0xDC00 = 0xFF, the host byte itself.
    bytes += static_cast<char>(code - 0xDC00);
  } else {
    AppendUtf8Code(bytes, code);
  }
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (const char byte : bytes) {
    // Where char is signed, 0x9B would be negative and the shift would index before the digits.
    const auto value = static_cast<unsigned char>(byte);
    out += U"\\x";
    out += static_cast<char32_t>(kDigits[value >> 4]);
    out += static_cast<char32_t>(kDigits[value & 0x0F]);
  }
}

}  // namespace

Text ShownName(const Text& name) {
  Text shown;
  shown.reserve(name.size());
  for (const char32_t code : name) {
    if (NeedsEscape(code)) {
      AppendEscapedBytes(shown, code);
    } else {
      shown += code;
    }
  }
  return shown;
}

std::string ShownName(std::string_view host_bytes) {
  return ToHostBytes(ShownName(FromHostBytes(host_bytes)));
}

}  // namespace quillmoor
