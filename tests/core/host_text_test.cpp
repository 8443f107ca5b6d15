#include "core/host_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quillmoor {

namespace {

struct DecodeCase {
  std::string bytes;
  Text text;
};

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    hex += kDigits[value >> 4];
    hex += kDigits[value & 0xF];
    hex += ' ';
  }
  return hex;
}

TEST(HostText, DecodesValidUtf8AndEscapesEachInvalidByte) {
  const std::vector<DecodeCase> kCases = {
      {"", U""},
      {"beach01.jpg", U"beach01.jpg"},
      {std::string("a\0b", 3), Text(U"a\0b", 3)},
      {"caf\xC3\xA9", U"café"},
      {"\xE2\x82\xAC", U"€"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xED\x9F\xBF", U"\uD7FF"},          // the last code below the surrogates
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},  // the last code point
      {"a\xFF"
       "b",
       U"a\xDCFF"
       "b"},
      {"\x80", U"\xDC80"},            // a lone continuation byte
      {"\xC0\xAF", U"\xDCC0\xDCAF"},  // overlong "/"
      {"\xE0\x80\xAF", U"\xDCE0\xDC80\xDCAF"},
      {"\xF0\x8F\xBF\xBF", U"\xDCF0\xDC8F\xDCBF\xDCBF"},
      {"\xED\xA0\x80", U"\xDCED\xDCA0\xDC80"},  // a surrogate written in UTF-8
      {"\xED\xBF\xBF", U"\xDCED\xDCBF\xDCBF"},
      {"\xF4\x90\x80\x80", U"\xDCF4\xDC90\xDC80\xDC80"},  // above 10FFFF
      {"\xF5\x80\x80\x80", U"\xDCF5\xDC80\xDC80\xDC80"},
      {"\xE2\x82", U"\xDCE2\xDC82"},  // cut off at the end
      {"\xE2\x82"
       "a",
       U"\xDCE2\xDC82"
       "a"},  // cut off by a plain character
      {"\xFF\xC3\xA9",
       U"\xDCFF"
       "é"},  // a valid sequence right after a bad byte
      {"\xC3\xC3\xA9",
       U"\xDCC3"
       "é"},
      // Long plain runs, the first other character at the edges of the
      // blocks in which plain ASCII is found.
      {std::string(15, 'a') + "\xC3\xA9", Text(15, U'a') + U"é"},
      {std::string(16, 'a') + "\xC3\xA9", Text(16, U'a') + U"é"},
      {std::string(33, 'a') + "\xFF" + std::string(20, 'b'),
       Text(33, U'a') + U"\xDCFF" + Text(20, U'b')},
      {std::string(40, 'a'), Text(40, U'a')},
  };
  for (const DecodeCase& c : kCases) {
    SCOPED_TRACE(Hex(c.bytes));
    EXPECT_EQ(c.text, FromHostBytes(c.bytes));
    EXPECT_EQ(c.bytes, ToHostBytes(c.text));
  }
}

// Bytes drawn so that valid sequences, cut-off ones and stray bytes all occur
// often: plain ASCII, lead bytes, continuation bytes and the edge bytes.
std::string RandomBytes(std::mt19937& random) {
  static constexpr unsigned char kPool[] = {'a',  '1',  '.',  0x00, 0x7F, 0x80, 0x8F, 0x90,
                                            0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0,
                                            0xE1, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFE, 0xFF};
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<int> any_byte(0, 255);
  std::uniform_int_distribution<std::size_t> from_pool(0, std::size(kPool) - 1);
  std::bernoulli_distribution use_pool(0.6);
  std::string bytes;
  for (int i = length(random); i > 0; --i) {
    bytes += static_cast<char>(use_pool(random) ? kPool[from_pool(random)] : any_byte(random));
  }
  return bytes;
}

TEST(HostText, EveryByteStringGoesBackUnchanged) {
  std::mt19937 random(20240601);
  for (int round = 0; round < 20000; ++round) {
    const std::string bytes = RandomBytes(random);
    const Text text = FromHostBytes(bytes);
    SCOPED_TRACE(Hex(bytes));
    ASSERT_EQ(bytes, ToHostBytes(text));
    // Decoding gives only real characters and the escapes of single bytes.
    for (const char32_t c : text) {
      const bool escape = c >= 0xDC80 && c <= 0xDCFF;
      const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
      ASSERT_TRUE(escape || (!surrogate && c <= 0x10FFFF)) << static_cast<unsigned>(c);
    }
  }
}

}  // namespace

}  // namespace quillmoor
