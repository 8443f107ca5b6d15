#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace quillmoor {

/// A number in bytes of seven bits, the lowest first, the high bit set on
/// every byte but the last: a name's characters of U+007F and below take a
/// byte each, and every code comes back as it went in.
void PackNumber(std::string& packed, std::uint32_t number);
[[nodiscard]] std::uint32_t UnpackNumber(std::string_view packed, std::size_t& at);

/// Many texts kept one after another in one buffer, each code packed as a
/// number: a list of 100,000 names costs about a byte a character and a word
/// a name, where each Text would cost four bytes a character and a heap block.
class PackedTexts {
 public:
  void push_back(std::u32string_view text);
  /// Adds the text at `place` of `texts`, its packed bytes copied as they are.
  void push_back(const PackedTexts& texts, std::size_t place);
  [[nodiscard]] std::size_t size() const { return ends_.size(); }
  [[nodiscard]] bool empty() const { return ends_.empty(); }
  /// The text at that place, unpacked.
  [[nodiscard]] Text operator[](std::size_t place) const;
  /// The same into `text`, whose storage is reused: a loop over the list
  /// makes no new block for each text.
  void CopyTo(std::size_t place, Text& text) const;
  /// Whether the text at that place is `text`, told without unpacking it.
  [[nodiscard]] bool Holds(std::size_t place, std::u32string_view text) const;
  /// The text at that place as its host bytes (AppendHostBytes), appended
  /// to `out`: a plain ASCII text's packed bytes are those bytes already.
  void AppendHostBytesOf(std::size_t place, std::string& out) const;
  friend bool operator==(const PackedTexts&, const PackedTexts&) = default;

 private:
  /// Where the bytes of the text at `place` begin.
  [[nodiscard]] std::size_t BeginOf(std::size_t place) const {
    return place == 0 ? 0 : ends_[place - 1];
  }

  std::string bytes_;
  std::vector<std::size_t> ends_;  // where each text's bytes end
};

}  // namespace quillmoor
