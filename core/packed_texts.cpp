#include "core/packed_texts.h"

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
  for (const char32_t code : text) PackNumber(bytes_, code);
  ends_.push_back(bytes_.size());
}

Text PackedTexts::operator[](std::size_t place) const {
  Text text;
  CopyTo(place, text);
  return text;
}

void PackedTexts::CopyTo(std::size_t place, Text& text) const {
  text.clear();
  const std::size_t end = ends_[place];
  for (std::size_t at = place == 0 ? 0 : ends_[place - 1]; at < end;) {
    text += static_cast<char32_t>(UnpackNumber(bytes_, at));
  }
}

}  // namespace quillmoor
