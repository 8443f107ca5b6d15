/*
 * Checks the conversions between the program's UTF-32 text and QString. Each table case is turned
 * into UTF-16, compared unit by unit, turned back and also appended to a string that already holds
 * something. A second test starts from a QString whose surrogates have no partner.
 */
#include "ui/qt_text.h"

#include <string>

#include <gtest/gtest.h>

namespace quillmoor {

namespace {

TEST(QtText, EveryCharacterSurvivesTheTripAndLandsAsExpectedUnits) {
  const struct {
    Text text;
    std::u16string units;
  } kCases[] = {
      {U"", u""},
      {U"Beach01.jpg", u"Beach01.jpg"},
      {U"café", u"café"},
      {U"a\xDCFF"
       U"b",
       u"a\xDCFF"
       u"b"},                              // an escaped host byte stays one unit
      {U"\xDC80\xDC80", u"\xDC80\xDC80"},  // escapes side by side never pair up
      {U"\x1F600.jpg", u"\xD83D\xDE00.jpg"},
      {U"\x10FFFF", u"\xDBFF\xDFFF"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.units));
    const QString converted = toQString(c.text);
    EXPECT_EQ(c.units, std::u16string(reinterpret_cast<const char16_t*>(converted.utf16()),
                                      static_cast<std::size_t>(converted.size())));
    EXPECT_EQ(c.text, toText(converted));
    QString joined = QStringLiteral("x");  // appended after what is there
    appendToQString(joined, c.text);
    EXPECT_EQ(u"x" + c.units, std::u16string(reinterpret_cast<const char16_t*>(joined.utf16()),
                                             static_cast<std::size_t>(joined.size())));
  }
}

// Both high surrogates are unpaired in their own way: 0xD800 is followed by an ordinary b, and
// 0xD83D is the last unit, with nothing after it to join.
TEST(QtText, ALoneHighSurrogateStaysOneCharacter) {
  const QString text = QString::fromUtf16(
      u"a\xD800"
      u"b\xD83D");
  EXPECT_EQ(Text(U"a\xD800"
                 U"b\xD83D"),
            toText(text));
}

}  // namespace

}  // namespace quillmoor
