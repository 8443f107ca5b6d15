#include "ui/file_names.h"

#include <gtest/gtest.h>
#include <QFont>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/character_advances.h"
#include "ui/qt_text.h"

namespace quillmoor {

namespace {

// So many names are packed in pieces at once.
constexpr std::size_t kNames = 90000;

// Names wider than the plain ones: one with a character beyond the first
// plane, which takes two units, and a wider one of characters whose
// advances are not measured ahead.
const Text kWideNames[] = {
    U"\U0001F600\u0428\u0429\u0428\u0429\u0428\u0429\u0428\u0429.jpg",
    U"\u00E9\u00E8\u00EA\u00EB\u00E9\u00E8\u00EA\u00EB\u00E9\u00E8\u00EA\u00EB\u00E9\u00E8"
    U"\u00EA\u00EB\u00E9\u00E8\u00EA\u00EB\u00E9\u00E8\u00EA\u00EB.jpg"};  // the wider

struct Placing {
  const char* where;
  std::vector<std::size_t> rows;  // of the wide names, the two by turns
};

class FileNamesTest : public testing::TestWithParam<Placing> {};

// Wherever the wide names stand, every name reads back whole and in its
// place, and the widest width is the widest name's.
TEST_P(FileNamesTest, NamesPackedInPiecesReadBackWholeWithTheWidestWidth) {
  std::vector<Text> names;
  for (std::size_t row = 0; row < kNames; ++row) {
    const std::string plain = "name" + std::to_string(row) + ".jpg";
    names.emplace_back(plain.begin(), plain.end());
  }
  std::size_t turn = 0;
  for (const std::size_t row : GetParam().rows) names[row] = kWideNames[turn++ % 2];

  const QFont font;
  CharacterAdvances advances(font);
  FileNames packed;
  const int widest = packed.assign(names, advances);

  ASSERT_EQ(static_cast<int>(kNames), packed.rowCount());
  int expected_widest = 0;
  CharacterAdvances measuring(font);
  for (std::size_t row = 0; row < kNames; ++row) {
    const QString name = toQString(names[row]);
    ASSERT_EQ(name, packed.name(static_cast<int>(row)).toString()) << "row " << row;
    expected_widest = std::max(expected_widest, measuring.width(name));
  }
  EXPECT_EQ(expected_widest, widest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileNamesTest,
    testing::Values(Placing{"None", {}}, Placing{"First", {0}}, Placing{"Last", {kNames - 1}},
                    Placing{"OnTheEdgeOfAPiece", {kNames / 4 - 1, kNames / 4}},
                    Placing{"InSeveralPieces", {10, 11, kNames / 2, kNames / 2 + 7, kNames - 2}}),
    [](const testing::TestParamInfo<Placing>& info) { return std::string(info.param.where); });

}  // namespace

}  // namespace quillmoor
