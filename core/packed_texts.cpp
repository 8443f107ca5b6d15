#include "core/packed_texts.h"

#include "core/host_text.h"

namespace quillmoor {

void PackNumber(std::string& packed, std::uint32_t number) {
  while (number >= 0x80) {
    packed += static_cast<char>(0x80 | (number & 0x7F));
    number >>= 7;
  }
  packed += static_cast<char>(number);
}

std::uint32_t UnpackNumber(std::string_view packed, std::size_t& at) {
  std::uint32_t number = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(packed[at++]);
    number |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return number;
  }
}

void PackedTexts::push_back(std::u32string_view text) {
  // Most names are plain ASCII, a byte a code: narrowed in one pass that
  // also finds whether every code was one, and packed anew only when not.
  const std::size_t start = bytes_.size();
  bytes_.resize(start + text.size());
  char* narrowed = bytes_.data() + start;
  char32_t bits = 0;
  for (const char32_t code : text) {
    *narrowed++ = static_cast<char>(code);
    bits |= code;
  }
  if (bits >= 0x80) {
    bytes_.resize(start);
    for (const char32_t code : text) PackNumber(bytes_, code);
  }
  ends_.push_back(bytes_.size());
}

void PackedTexts::push_back(const PackedTexts& texts, std::size_t place) {
  const std::size_t begin = texts.BeginOf(place);
  bytes_.append(texts.bytes_, begin, texts.ends_[place] - begin);
  ends_.push_back(bytes_.size());
}

Text PackedTexts::operator[](std::size_t place) const {
  Text text;
  CopyTo(place, text);
  return text;
}

void PackedTexts::CopyTo(std::size_t place, Text& text) const {
  const std::size_t begin = BeginOf(place);
  const std::size_t end = ends_[place];
  // Most names are plain ASCII, a byte a code: widened in one pass that also
  // finds whether every byte was one, and unpacked anew only when not.
  text.resize(end - begin);
  unsigned char bits = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto byte = static_cast<unsigned char>(bytes_[begin + k]);
    text[k] = byte;
    bits |= byte;
  }
  if (bits < 0x80) return;
  text.clear();
  for (std::size_t at = begin; at < end;) {
    text += static_cast<char32_t>(UnpackNumber(bytes_, at));
  }
}

bool PackedTexts::Holds(std::size_t place, std::u32string_view text) const {
  std::size_t at = BeginOf(place);
  const std::size_t end = ends_[place];
  // Up to its first byte of a larger code, a text's packed bytes are its
  // codes, and are compared as they are.
  if (end - at == text.size()) {
    const char* packed = bytes_.data() + at;
    std::size_t k = 0;
    for (; k < text.size(); ++k) {
      const auto byte = static_cast<unsigned char>(packed[k]);
      if (byte >= 0x80) break;
      if (text[k] != byte) return false;
    }
    if (k == text.size()) return true;
  }
  for (const char32_t code : text) {
    if (at == end || UnpackNumber(bytes_, at) != code) return false;
  }
  return at == end;
}

void PackedTexts::AppendHostBytesOf(std::size_t place, std::string& out) const {
  const std::size_t begin = BeginOf(place);
  const std::string_view packed = std::string_view(bytes_).substr(begin, ends_[place] - begin);
  unsigned char bits = 0;
  for (const char byte : packed) bits |= static_cast<unsigned char>(byte);
  if (bits < 0x80) {
    out += packed;
    return;
  }
  AppendHostBytes(out, (*this)[place]);
}

}  // namespace quillmoor
