#include "core/host_text.h"

#include <array>
#include <cstddef>

namespace quillmoor {

namespace {

// Byte b (80..FF) is escaped as U+DC00 + b, so escapes run U+DC80..U+DCFF.
constexpr char32_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at the start of `bytes`, and its
// code point; 0 when the first byte does not begin one. The second byte's
// range rules out overlong forms, encoded surrogates and codes above 10FFFF.
struct Decoded {
  std::size_t length = 0;
  char32_t code = 0;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

Decoded DecodeOne(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first < 0x80) {
    return {1, first};
  }
  std::size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  char32_t code = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0F;
    if (first == 0xE0) second_low = 0xA0;   // overlong below U+0800
    if (first == 0xED) second_high = 0x9F;  // U+D800..U+DFFF are surrogates
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07;
    if (first == 0xF0) second_low = 0x90;   // overlong below U+10000
    if (first == 0xF4) second_high = 0x8F;  // above U+10FFFF
  } else {
    return {};
  }
  if (bytes.size() < length) {
    return {};
  }
  const auto second = static_cast<unsigned char>(bytes[1]);
  if (second < second_low || second > second_high) {
    return {};
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!IsContinuation(byte)) {
      return {};
    }
    code = (code << 6) | (byte & 0x3F);
  }
  return {length, code};
}

}  // namespace

Text FromHostBytes(std::string_view bytes) {
  Text text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Decoded decoded = DecodeOne(bytes);
    if (decoded.length == 0) {
      // Only the one byte is escaped; the next may begin a valid sequence.
      text += static_cast<char32_t>(kEscapeBase + static_cast<unsigned char>(bytes[0]));
      bytes.remove_prefix(1);
      continue;
    }
    text += decoded.code;
    bytes.remove_prefix(decoded.length);
  }
  return text;
}

void AppendUtf8Code(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string ToHostBytes(const Text& text) {
  std::string bytes;
  bytes.reserve(text.size());
  AppendHostBytes(bytes, text);
  return bytes;
}

void AppendHostBytes(std::string& out, std::u32string_view text) {
  // Most names are plain ASCII: each character is narrowed in one pass that
  // also finds whether all were, a loop the compiler widens to many
  // characters a step; only a text that was not is written again from its
  // first other character. A text as short as most names is narrowed on the
  // stack and appended at once, which costs less than making room first.
  constexpr std::size_t kShort = 32;
  if (text.size() <= kShort) {
    std::array<char, kShort> narrowed{};
    char32_t bits = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
      narrowed[k] = static_cast<char>(text[k]);
      bits |= text[k];
    }
    if (bits < 0x80) {
      out.append(narrowed.data(), text.size());
      return;
    }
  }
  const std::size_t start = out.size();
  out.resize(start + text.size());
  char* const narrowed = out.data() + start;
  char32_t bits = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    narrowed[k] = static_cast<char>(text[k]);
    bits |= text[k];
  }
  if (bits < 0x80) return;
  std::size_t ascii = 0;
  while (text[ascii] < 0x80) ++ascii;
  out.resize(start + ascii);
  for (const char32_t c : text.substr(ascii)) {
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) {
      out += static_cast<char>(c - kEscapeBase);
      continue;
    }
    // No host name can hold a code beyond Unicode; never write bad bytes.
    constexpr char32_t kReplacement = 0xFFFD;
    AppendUtf8Code(out, c > 0x10FFFF ? kReplacement : c);
  }
}

}  // namespace quillmoor
