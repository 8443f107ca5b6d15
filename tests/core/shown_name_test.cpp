#include "core/shown_name.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor {

namespace {

TEST(ShownName, EscapesEachControlCharacterAndInvalidByteAsItsHostBytes) {
  const struct {
    Text name;
    Text shown;
  } kCases[] = {
      {U"", U""},
      {U"C:\\PICS\\beach01.jpg", U"C:\\PICS\\beach01.jpg"},
      {U"in\nbox", U"in\\x0Abox"},
      {U"\x1B[2J\r", U"\\x1B[2J\\x0D"},
      {Text(U"a\0b", 3), U"a\\x00b"},
      {U"\x1F \x7F", U"\\x1F \\x7F"},
      {U"\x80\x9B\x9F", U"\\xC2\\x80\\xC2\\x9B\\xC2\\x9F"},  // C1 controls, as UTF-8
      {U"a\xDC9B\xDCFF", U"a\\x9B\\xFF"},                    // invalid host bytes
      {U"caf\xE9 \xA0 \x20AC \U0001F600", U"caf\xE9 \xA0 \x20AC \U0001F600"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.shown, ShownName(c.name));
    // Shown once is shown for good: a message may pass through twice.
    EXPECT_EQ(c.shown, ShownName(c.shown));
  }
}

TEST(ShownName, HostBytesAreShownAsTheirText) {
  EXPECT_EQ("/srv/in\\x0Abox\\x1B]0;x\\x07/caf\xC3\xA9\\xFF",
            ShownName(std::string_view("/srv/in\nbox\x1B]0;x\x07/caf\xC3\xA9\xFF")));
}

}  // namespace

}  // namespace quillmoor
