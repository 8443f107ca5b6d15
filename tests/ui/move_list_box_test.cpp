// The move list box shows, selects, copies and takes typing as the text box
// it stands for: every case runs the same user's actions on the box and on
// a plain text box holding the same text, and both must look and answer
// alike.
#include "ui/move_list_box.h"

#include <cctype>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "core/move_list.h"
#include "tests/ui/qt_printers.h"
#include "ui/accessible_names.h"
#include "ui/qt_text.h"
#include "ui/shown_move_list.h"

namespace quillmoor {

namespace {

// Sixty lines, some wider than the box, one saying why a file stayed.
QString MoveLines() {
  // The page test relies on this shape: the number is padded to two digits at positions 5 and 6,
  // and each line ends with a newline, so an empty 61st line follows Beach60.
  QString lines;
  for (int i = 1; i <= 60; ++i) {
    lines += QStringLiteral("Beach%1.jpg--> C:\\PICS\\Beach").arg(i, 2, 10, QChar(u'0'));
    if (i % 7 == 0) lines += QStringLiteral("\\Longer\\And\\Longer\\Still\\Far Beyond The Edge");
    if (i == 12) lines += QStringLiteral(" (not moved: the disk is full)");
    lines += u'\n';
  }
  return lines;
}

// The two boxes as the window makes its move list: its font, unwrapped,
// both scroll bars always there, its size.
void LikeTheWindows(QPlainTextEdit& box) {
  // Boxes that are to be compared must both go through here, as another font or size would change
  // line heights, page steps and pixels.
  QFont font(QStringLiteral("Liberation Sans Narrow"));
  font.setPointSizeF(7.8);
  font.setBold(true);
  box.setFont(font);
  box.setLineWrapMode(QPlainTextEdit::NoWrap);
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box.setTabChangesFocus(true);
  box.setGeometry(8, 28, 241, 413);
  box.show();
}

// A point of the viewport in the middle of `row`'s height, `x` from its left.
QPoint AtRow(const QPlainTextEdit& box, int row, int x) {
  // Rows count from the top of the view, not of the list: with the vertical scroll bar at 6, row 2
  // is the list's ninth line.
  const int height = QFontMetrics(box.font()).lineSpacing();
  return QPoint(x, 4 + row * height + height / 2);
}

// The action takes the base class, so one function drives both the plain text box and the move
// list box.
struct Case {
  const char* name;
  std::function<void(QPlainTextEdit&)> act;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

void Keys(QPlainTextEdit& box,
          std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
  // QTest sends the keys straight to the box given, so they arrive although the fixture's boxes
  // refuse the focus. Mouse events go to the viewport instead.
  for (const auto& [key, modifiers] : keys) QTest::keyClick(&box, key, modifiers);
}

const Case kCases[] = {
    {"as it opens", [](QPlainTextEdit&) {}},
    {"scrolled down and right",
     [](QPlainTextEdit& box) {
       // Moving the scroll bars leaves the text cursor on the first line, now out of view.
       box.verticalScrollBar()->setValue(7);
       box.horizontalScrollBar()->setValue(40);
     }},
    {"a selection made with the keys across lines",
     [](QPlainTextEdit& box) {
       // The selection starts inside Beach02's line and ends at the end of Beach04's, so it covers
       // one whole line and two partial ones.
       Keys(box, {{Qt::Key_Down, {}},
                  {Qt::Key_Right, {}},
                  {Qt::Key_Right, {}},
                  {Qt::Key_Right, Qt::ControlModifier},
                  {Qt::Key_Down, Qt::ShiftModifier},
                  {Qt::Key_Down, Qt::ShiftModifier},
                  {Qt::Key_End, Qt::ShiftModifier}});
     }},
    {"everything selected",
     [](QPlainTextEdit& box) {
       Keys(box, {{Qt::Key_A, Qt::ControlModifier}});
     }},
    {"a selection dragged with the mouse",
     [](QPlainTextEdit& box) {
       // The button goes up a row below the last move, so the boxes must also agree on whether the
       // release itself moves the selection's end.
       QTest::mousePress(box.viewport(), Qt::LeftButton, {}, AtRow(box, 1, 30));
       QTest::mouseMove(box.viewport(), AtRow(box, 3, 60));
       QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, AtRow(box, 4, 90));
     }},
    {"a click and a shift-click",
     [](QPlainTextEdit& box) {
       // The second click lies above the first, which leaves the cursor before the anchor: a
       // selection running backwards.
       QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, AtRow(box, 2, 50));
       QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::ShiftModifier, AtRow(box, 0, 20));
     }},
    {"typing, deleting and a new line",
     [](QPlainTextEdit& box) {
       // Backspace takes the y back, Delete takes the character after the x, and Return splits the
       // line there.
       QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, AtRow(box, 2, 50));
       QTest::keyClicks(&box, QStringLiteral("xy"));
       Keys(box, {{Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}}, {Qt::Key_Return, {}}});
     }},
    {"typing over a selection",
     [](QPlainTextEdit& box) {
       // Shift+Down from column 0 selects Beach02's line with its line break, so the z ends up in
       // front of Beach03.
       Keys(box, {{Qt::Key_Down, {}}, {Qt::Key_Down, Qt::ShiftModifier}});
       QTest::keyClicks(&box, QStringLiteral("z"));
     }},
};

class MoveListBoxTest : public testing::TestWithParam<Case> {
 protected:
  MoveListBoxTest() {
    LikeTheWindows(plain);
    LikeTheWindows(box);
    // Neither takes the focus, so that neither cursor blinks.
    plain.setFocusPolicy(Qt::NoFocus);
    box.setFocusPolicy(Qt::NoFocus);
    plain.setPlainText(MoveLines());
    box.showLines(MoveLines());
    // An EXPECT, because googletest's ASSERT macros return from the function and cannot be used in
    // a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
  }

  // What Ctrl+C puts on the clipboard.
  static QString Copied(QPlainTextEdit& edit) {
    // Without clearing, a copy with nothing selected would hand back the text of an earlier copy.
    // It also makes the order of two calls in one comparison irrelevant.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
  }

  QPlainTextEdit plain;
  MoveListBox box;
};

TEST_P(MoveListBoxTest, LooksAndAnswersAsTheTextBoxWithTheSameText) {
  GetParam().act(plain);
  GetParam().act(box);

  EXPECT_EQ(plain.toPlainText(), box.toPlainText());
  // A focused box would blink its cursor, and the image comparison below would then depend on the
  // moment of each grab.
  EXPECT_FALSE(box.hasFocus());
  EXPECT_EQ(plain.verticalScrollBar()->value(), box.verticalScrollBar()->value());
  EXPECT_EQ(plain.verticalScrollBar()->maximum(), box.verticalScrollBar()->maximum());
  EXPECT_EQ(plain.horizontalScrollBar()->value(), box.horizontalScrollBar()->value());
  // Compares pixel by pixel, so scroll position, selection colours, text and cursor must all
  // agree.
  EXPECT_TRUE(plain.grab().toImage() == box.grab().toImage());
  EXPECT_EQ(Copied(plain), Copied(box));
}

INSTANTIATE_TEST_SUITE_P(UsersActions, MoveListBoxTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           // Googletest wants names of letters and digits, so "as it opens"
                           // becomes "asitopens". Case names must still differ once spaces and
                           // punctuation are gone.
                           std::string name;
                           for (const char* c = info.param.name; *c != 0; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

// Where a page and the list's end take the cursor: the view follows it, and
// the line it stands on is in view.
TEST(MoveListBox, PagesAndTheEndsOfTheListBringTheCursorsLineIntoView) {
  MoveListBox box;
  LikeTheWindows(box);
  box.showLines(MoveLines());
  // The page step serves as the number of lines in view; the check after it keeps the row
  // comparisons below from passing on a tiny view.
  const int in_view = box.verticalScrollBar()->pageStep();
  ASSERT_GT(in_view, 10);
  // Copies the cursor's whole line by selecting it from Home to End. This moves the cursor, so
  // positions of interest are read before the call.
  const auto copiedLine = [&box] {
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
  };

  QTest::keyClick(&box, Qt::Key_PageDown);
  const int top = box.verticalScrollBar()->value();
  EXPECT_GT(top, 0);
  const QString paged = copiedLine();
  // "Beach23.jpg" gives 23 and so row 22, counted from 0 like the scroll bar's value. Text without
  // a number there gives -1, which fails the next check.
  const int row = paged.mid(5, 2).toInt() - 1;
  EXPECT_GE(row, top);
  EXPECT_LT(row, top + in_view);
  EXPECT_GT(row, in_view / 2);

  QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(box.verticalScrollBar()->maximum(), box.verticalScrollBar()->value());
  // Ctrl+End lands on the empty line after the last newline, so one step up is needed to reach
  // Beach60.
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_TRUE(copiedLine().startsWith("Beach60.jpg"));
  QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(0, box.verticalScrollBar()->value());
  EXPECT_TRUE(copiedLine().startsWith("Beach01.jpg"));
  // Moving, selecting and copying must not have turned the list into a document.
  EXPECT_TRUE(box.showsList());
}

// A screen reader reads the text the box shows, and its selection and cursor,
// as a list and once the user has made a document of it.
TEST(MoveListBox, AScreenReaderReadsTheTextSelectionAndCursorAsShown) {
  // Comes before the first query, since Qt keeps the accessible interface it makes for an object
  // then.
  installAccessibleNames();
  MoveListBox box;
  LikeTheWindows(box);
  box.showLines(QStringLiteral("Beach01.jpg--> C:\\PICS\\Beach\nBeach02.jpg--> C:\\PICS\\Beach\n"));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(nullptr, face);
  QAccessibleTextInterface* text = face->textInterface();
  ASSERT_NE(nullptr, text);
  EXPECT_TRUE(face->state().multiLine);

  // Each line has 28 characters and a newline, so the second starts at 29, its end is 57 and the
  // whole is 58 long.
  EXPECT_EQ(58, text->characterCount());
  EXPECT_EQ(QString("Beach02.jpg"), text->text(29, 40));
  QTest::keyClick(&box, Qt::Key_Down);
  QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(57, text->cursorPosition());
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(29, start);
  EXPECT_EQ(57, end);
  text->setSelection(0, 0, 11);
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QString("Beach01.jpg"), QGuiApplication::clipboard()->text());
  // Rectangle and point share one coordinate system, so a character's centre must lead back to its
  // own offset; 30 tests this on the second line.
  const QRect first = text->characterRect(0);
  EXPECT_EQ(0, text->offsetAtPoint(first.center()));
  EXPECT_EQ(30, text->offsetAtPoint(text->characterRect(30).center()));

  // Drops the selection first; otherwise the x would replace the 11 selected characters. The same
  // interface pointer must go on working once the box has become a document.
  text->setCursorPosition(0);
  QTest::keyClicks(&box, QStringLiteral("x"));
  ASSERT_FALSE(box.showsList());
  EXPECT_EQ(59, text->characterCount());
  EXPECT_EQ(QString("xBeach01.jpg"), text->text(0, 12));
  EXPECT_EQ(1, text->cursorPosition());
  EXPECT_EQ(QString("xBeach01"), face->text(QAccessible::Value).left(8));
}

TEST(MoveListBox, StaysAListUntilTheUserChangesItAndIsADocumentAfter) {
  MoveListBox box;
  LikeTheWindows(box);
  box.showLines(MoveLines());
  // None of these keys changes the text, so the box stays a list, with everything still selected.
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_Shift);
  QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(box.showsList());
  // While the box shows a list, its document is empty: the text must be read from the box, not
  // from the document.
  EXPECT_TRUE(box.document()->isEmpty());

  // With everything selected, the one letter replaces the whole list, and from here box and
  // document agree.
  QTest::keyClicks(&box, QStringLiteral("q"));
  EXPECT_FALSE(box.showsList());
  EXPECT_EQ(QString("q"), box.toPlainText());
  EXPECT_EQ(QString("q"), box.document()->toPlainText());

  box.showLines(QStringLiteral("a\nb\n"));
  EXPECT_TRUE(box.showsList());
  EXPECT_EQ(QString("a\nb\n"), box.toPlainText());
  box.clear();
  EXPECT_EQ(QString(), box.toPlainText());
}

// A GO's lines, made only as the box asks for them, look and answer as the
// text they make: drawn, selected by the keys and copied, found by the mouse,
// and turned into the same document by the user's first edit.
TEST(MoveListBox, ShowsTheLinesOfAGoAsTheTextTheyMake) {
  MoveList steps;
  for (int i = 1; i <= 40; ++i) {
    const Text number = Text(i < 10 ? U"0" : U"") + toText(QString::number(i));
    // The escape takes in as many hex digits as follow it; the s of "sea" ends it, where "beach"
    // would have been partly swallowed. The character needs two UTF-16 units in a QString, which
    // tests offsets and cursor steps.
    const Text name = (i % 9 == 0 ? U"\x1F600sea" : U"beach") + number + U".jpg";
    steps.Add({name, name, U"C:\\PICS\\Beach", i % 5 == 0 ? StepEnd::NotMoved : StepEnd::Moved,
               i % 5 == 0 ? FsStatus::DiskFull : FsStatus::Ok});
  }
  MoveListBox as_text;
  MoveListBox as_lines;
  for (MoveListBox* box : {&as_text, &as_lines}) {
    LikeTheWindows(*box);
    box->setFocusPolicy(Qt::NoFocus);
  }
  as_text.showLines(shownLines(steps));
  // The box takes ownership of the lines, so each call needs a new object.
  as_lines.showLines(std::make_unique<ShownMoveList>(steps));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&as_lines));
  const auto copied = [](MoveListBox& box) {
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
  };

  EXPECT_EQ(as_text.toPlainText(), as_lines.toPlainText());
  EXPECT_EQ(as_text.textLength(), as_lines.textLength());
  EXPECT_EQ(as_text.horizontalScrollBar()->maximum(), as_lines.horizontalScrollBar()->maximum());
  for (MoveListBox* box : {&as_text, &as_lines}) {
    box->verticalScrollBar()->setValue(6);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, AtRow(*box, 2, 40));
    Keys(*box, {{Qt::Key_Right, Qt::ControlModifier},
                {Qt::Key_Down, Qt::ShiftModifier},
                {Qt::Key_Down, Qt::ShiftModifier},
                {Qt::Key_End, Qt::ShiftModifier}});
  }
  EXPECT_EQ(as_text.selection(), as_lines.selection());
  EXPECT_TRUE(as_text.grab().toImage() == as_lines.grab().toImage());
  EXPECT_EQ(copied(as_text), copied(as_lines));
  EXPECT_TRUE(copied(as_lines).contains(QStringLiteral("(not moved: the disk is full)\n")));
  Keys(as_lines, {{Qt::Key_A, Qt::ControlModifier}});
  EXPECT_EQ(as_text.toPlainText(), copied(as_lines));

  // Everything is still selected, so the x replaces all of it. The lines are then shown anew to
  // test an edit that keeps the text: typed at the very end, it must leave all 40 lines in the
  // document.
  QTest::keyClicks(&as_lines, QStringLiteral("x"));
  ASSERT_FALSE(as_lines.showsList());
  EXPECT_EQ(QString("x"), as_lines.toPlainText());
  as_lines.showLines(std::make_unique<ShownMoveList>(steps));
  QTest::keyClick(&as_lines, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(&as_lines, QStringLiteral("x"));
  EXPECT_EQ(as_text.toPlainText() + u'x', as_lines.toPlainText());
}

}  // namespace

}  // namespace quillmoor
