#include "ui/window_words.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cli/english_words.h"
#include "core/status_words.h"
#include "tests/ui/qt_printers.h"
#include "ui/qt_text.h"

namespace quillmoor {

namespace {

// The values of an enum count up from zero, and its name, which the compiler
// holds complete, is "?" past the last: so a value added later is met here.
template <class Enum>
std::vector<Enum> EveryValue(const char* (*name)(Enum)) {
  std::vector<Enum> every;
  for (int value = 0; std::string_view(name(static_cast<Enum>(value))) != "?"; ++value) {
    every.push_back(static_cast<Enum>(value));
  }
  return every;
}

QString Shown(const std::string& english) { return QString::fromStdString(english); }

// Every status has the window's own words; untranslated, they are those
// that the run writes into the move list, which the command line prints.
TEST(WindowWords, UntranslatedEveryStatusIsWordedAsTheRunWordsIt) {
  for (const FsStatus status : EveryValue(&StatusName)) {
    SCOPED_TRACE(StatusName(status));
    EXPECT_EQ(toQString(StatusInWords(status)), WindowWords::notMoved(status));
    EXPECT_EQ(toQString(NotPutBackInWords(status)), WindowWords::notPutBack(status));
  }
}

TEST(WindowWords, UntranslatedEveryUndoFaultIsWordedAsTheCommandLineWordsIt) {
  for (const UndoReason reason : EveryValue(&UndoReasonName)) {
    SCOPED_TRACE(UndoReasonName(reason));
    const UndoFault fault{reason, U"/media/card"};
    EXPECT_EQ(Shown(UndoFaultInWords(fault)), WindowWords::undoFault(fault));
  }
  EXPECT_EQ(Shown(RunMessageInWords(RunMessage::NeitherIorR)),
            WindowWords::runMessage(RunMessage::NeitherIorR));
}

TEST(WindowWords, UntranslatedTheSummaryOfAGoIsTheCommandLines) {
  const struct {
    RunCounts counts;
    bool testing;
  } kCases[] = {
      {{25, 6, 1, 26}, false},
      {{1, 1, 0, 1}, false},
      {{0, 0, 2, 2}, false},
      {{3, 1, 1, 4, true}, false},
      {{25, 6, 0, 25}, true},
      {{1, 1, 0, 1}, true},
      // A file listed under several roots has a line under each.
      {{3, 1, 0, 6}, true},
      {{1, 1, 0, 2}, true},
      {{4, 2, 1, 6}, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Shown(GoSummary(c.counts, c.testing)),
              WindowWords::goSummary(c.counts, c.testing, std::nullopt));
  }
}

}  // namespace

}  // namespace quillmoor
