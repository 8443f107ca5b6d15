#include "core/packed_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/host_text.h"

namespace quillmoor {

namespace {

// Empty texts between others, codes of one to five bytes, two texts of as
// many codes as the other's bytes, and a long text read into the storage of a
// short one and back.
TEST(PackedTexts, GivesBackEachTextAsItWasAdded) {
  const std::vector<Text> texts{
      U"",
      U"beach01.jpg",
      U"",
      U"caf\u00E9\xDCFF\u4E2D\U0010FFFF",
      U"\u00E9",
      Text{0xE9, 0x01},  // the two codes whose bytes pack U+00E9
      Text(1, char32_t{0xFFFFFFFF}),
      Text(300, U'x'),
      U"a",
  };
  PackedTexts packed;
  for (const Text& text : texts) packed.push_back(text);

  ASSERT_EQ(texts.size(), packed.size());
  EXPECT_FALSE(packed.Holds(1, U"beach01.jp"));
  EXPECT_FALSE(packed.Holds(1, U"beach01.jpgx"));
  Text reused = U"left over from before";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i], packed[i]) << "text " << i;
    packed.CopyTo(i, reused);
    EXPECT_EQ(texts[i], reused) << "text " << i;
    for (std::size_t j = 0; j < texts.size(); ++j) {
      EXPECT_EQ(texts[i] == texts[j], packed.Holds(i, texts[j])) << "text " << i << " as " << j;
    }
    std::string host = "before|";
    packed.AppendHostBytesOf(i, host);
    EXPECT_EQ("before|" + ToHostBytes(texts[i]), host) << "text " << i;
  }
  PackedTexts copied;
  for (std::size_t i = 0; i < texts.size(); ++i) copied.push_back(packed, i);
  EXPECT_EQ(packed, copied);
}

}  // namespace

}  // namespace quillmoor
