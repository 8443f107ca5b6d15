/*
 * Compares the built window with two tables of expected values, kControls for the controls with
 * text and kImage1 for the picture, and with pixels taken from grabbed images. Geometry and fonts
 * are read from the widgets, while the frame lines and the picture's border are checked by colour
 * at chosen points. All positions are pixels at 96 DPI, so they hold only on a screen of that
 * density. One test builds its own window without calling load(), to see the values from before
 * start-up; the others go through Open().
 */
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

#include "tests/ui/frm_main_fixture.h"
#include "ui/decorative_picture.h"

namespace quillmoor {

namespace {

using FrmMainLayoutTest = FrmMainTest;

// One row serves two tests: the position is checked in one, and the face, size and slant in the
// other. Bold has no field because it is expected of every row.
struct ControlLook {
  const char* name;
  QRect pixels_at_96_dpi;  // left, top, width, height
  const char* face;
  double points;
  bool italic;
};

// The design's twips at 15 twips a pixel, to the nearest pixel.
const ControlLook kControls[] = {
    {"chkUppercase", {9, 6, 242, 22}, "Futura Md BT", 9, false},
    {"txtMoveList", {8, 28, 241, 413}, "MS Sans Serif", 7.8, false},
    {"lblMoveList", {77, 444, 81, 14}, "Futura Md BT", 9, true},
    {"lblMinFiles", {275, 10, 209, 31}, "Futura Md BT", 9, false},
    {"txtMinFiles", {474, 7, 41, 24}, "MS Sans Serif", 9.6, false},
    {"Drive1", {264, 40, 265, 19}, "Metalcut", 10.8, false},
    {"Dir1", {264, 64, 265, 242}, "Futura Bk BT", 9, false},
    {"cmdRefresh", {539, 39, 130, 21}, "Metalcut", 10.2, false},
    {"File1", {541, 66, 127, 238}, "ZapfHumnst BT", 10.2, false},
    {"lblNumFilesRead", {550, 330, 57, 17}, "OPCIVET-Light", 9, false},
    {"txtNumFilesRead", {613, 330, 49, 25}, "News Gothic MT", 10.2, true},
    {"chkJustTesting", {565, 379, 110, 18}, "Futura Md BT", 10.2, false},
    {"cmdGo", {554, 415, 121, 41}, "Futura Md BT", 16.2, true},
};
// Kept out of kControls because the font test walks that table and the picture has no expected
// font.
const QRect kImage1 = {288, 316, 227, 150};

// Returns null when no control has the name, unlike the finders in frm_main_controls.h, which
// throw.
QWidget* Control(frmMain& window, const char* name) {
  return window.findChild<QWidget*>(QString::fromLatin1(name));
}

TEST_F(FrmMainLayoutTest, EveryControlSitsWhereTheDesignPutsItAndStaysOnResize) {
  frmMain& window = Open();
  // At another density the sizes would scale and every row of the table would fail, so the test
  // stops here with one clear message.
  ASSERT_EQ(96, window.logicalDpiX());
  ASSERT_EQ(96, window.logicalDpiY());
  // Read before show(), since a window manager may move a window once it is on the screen.
  EXPECT_EQ(QRect(56, 78, 684, 472), window.geometry());

  window.show();
  // The design's own size, a larger one and one too small for most of the controls. The same
  // geometry at all three shows that nothing stretches, moves or shrinks with the window.
  for (const QSize size : {QSize(684, 472), QSize(1000, 800), QSize(300, 200)}) {
    SCOPED_TRACE(size.width());
    window.resize(size);
    for (const ControlLook& c : kControls) {
      SCOPED_TRACE(c.name);
      QWidget* control = Control(window, c.name);
      ASSERT_NE(nullptr, control);
      EXPECT_EQ(c.pixels_at_96_dpi, control->geometry());
    }
    EXPECT_EQ(kImage1, Image1(window)->geometry());
  }
}

TEST_F(FrmMainLayoutTest, FontsAreBoldInTheDesignsFacesAndSizes) {
  frmMain& window = Open();
  for (const ControlLook& c : kControls) {
    SCOPED_TRACE(c.name);
    const QFont font = Control(window, c.name)->font();
    EXPECT_EQ(QString(c.face), font.family());
    // Sizes are fractions such as 7.8 and 10.2 points, so pointSizeF() is needed; pointSize()
    // would round them.
    EXPECT_DOUBLE_EQ(c.points, font.pointSizeF());
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(c.italic, font.italic());
    EXPECT_FALSE(font.underline());
  }
}

// The last check is about stacking. lblMinFiles reaches from 275 to 484 and txtMinFiles starts at
// 474, so they overlap by 10 pixels. Qt draws later children over earlier ones, so the box must
// come after the label.
TEST_F(FrmMainLayoutTest, BeforeStartUpTheOptionsAndBoxesHoldTheirFirstValues) {
  MemoryRecordFolder records;
  // Built here because the fixture's Open() also runs load(), which would fill in the boxes.
  const frmMain window(files, settings, messages, records);
  EXPECT_TRUE(chkUppercase(window)->isChecked());
  EXPECT_FALSE(chkJustTesting(window)->isChecked());
  EXPECT_TRUE(txtMinFiles(window)->text().isEmpty());
  EXPECT_TRUE(txtNumFilesRead(window)->text().isEmpty());
  EXPECT_TRUE(txtMoveList(window)->toPlainText().isEmpty());
  EXPECT_EQ(QString("&GO!"), cmdGo(window)->text());
  EXPECT_EQ(QString("&Refresh File List"), cmdRefresh(window)->text());
  EXPECT_EQ(QString("&Uppercase 1st Letter, rest lowercase "), chkUppercase(window)->text());
  EXPECT_EQ(QString("Just &testing!"), chkJustTesting(window)->text());
  EXPECT_EQ(QString("Moved Files:"), lblMoveList(window)->text());
  EXPECT_EQ(QString("Min # of files req. to make dirs:"), lblMinFiles(window)->text());
  EXPECT_EQ(QString("No. of files:"), lblNumFilesRead(window)->text());
  EXPECT_EQ(QString("*.*"), File1(window)->pattern());
  EXPECT_TRUE(window.windowTitle().startsWith("Quillmoor "));
  // Asks for some digit and not for a certain number, so the test need not change when the number
  // in the title does.
  EXPECT_TRUE(window.windowTitle().contains(QRegularExpression("[0-9]")));
  EXPECT_TRUE(txtMinFiles(window)->alignment() & Qt::AlignRight);
  EXPECT_TRUE(txtNumFilesRead(window)->alignment() & Qt::AlignRight);
  // The box covers the right end of its label.
  EXPECT_GT(window.children().indexOf(txtMinFiles(window)),
            window.children().indexOf(lblMinFiles(window)));
}

TEST_F(FrmMainLayoutTest, EveryInputControlHasAnAccessibleName) {
  frmMain& window = Open();
  QStringList names;
  QWidget* const inputs[] = {cmdGo(window),       txtNumFilesRead(window), Drive1(window),
                             Dir1(window),        chkUppercase(window),    txtMoveList(window),
                             txtMinFiles(window), chkJustTesting(window),  File1(window),
                             cmdRefresh(window)};
  for (const QWidget* control : inputs) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_FALSE(control->accessibleName().isEmpty());
    // Compared with the names gathered so far, before its own is added, so two controls that share
    // a name fail at the second one.
    EXPECT_FALSE(names.contains(control->accessibleName()));
    names << control->accessibleName();
  }
}

TEST_F(FrmMainLayoutTest, TheLabelAndTheButtonCarryTheirColours) {
  frmMain& window = Open();
  EXPECT_EQ(QColor(192, 0, 0), lblMoveList(window)->palette().color(QPalette::WindowText));
  EXPECT_EQ(QColor(255, 128, 128), cmdGo(window)->palette().color(QPalette::Button));
}

TEST_F(FrmMainLayoutTest, FiveLinesFrameTheGoArea) {
  frmMain& window = Open();
  window.show();
  // Grabbing the window renders it into an image, so lines painted by the window itself can be
  // checked along with its controls.
  const QImage shot = window.grab().toImage();
  const QColor ink = window.palette().color(QPalette::WindowText);
  // `on` must have the ink colour and `off`, 5 or 6 pixels away, must not. The second point
  // catches a filled area or a far too thick line: the top edge is at y 367 and is tested again at
  // 361.
  const struct {
    const char* line;
    QPoint on;   // the middle of the line at 96 DPI
    QPoint off;  // a little beside it
  } kCases[] = {
      {"top edge", {611, 367}, {611, 361}},    {"divider", {609, 406}, {609, 400}},
      {"bottom edge", {611, 470}, {611, 464}}, {"left edge", {541, 420}, {547, 420}},
      {"right edge", {681, 420}, {676, 420}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ink, shot.pixelColor(c.on));
    EXPECT_NE(ink, shot.pixelColor(c.off));
  }
}

TEST_F(FrmMainLayoutTest, ThePictureShowsAtItsOwnSizeInASingleLineBorder) {
  frmMain& window = Open();
  window.show();
  const QImage picture = decorativePicture().toImage();
  // The size matters to the points below: 280 by 184 is larger than the 225 by 148 pixels left
  // inside the border, so the picture is cut off and not padded.
  ASSERT_EQ(QSize(280, 184), picture.size());
  const QImage shot = Image1(window)->grab().toImage();
  const QColor ink = Image1(window)->palette().color(QPalette::WindowText);
  // The first and last pixel of the 227 by 150 box, counted from zero.
  for (const QPoint corner : {QPoint(0, 0), QPoint(226, 149)})
    EXPECT_EQ(ink, shot.pixelColor(corner));
  // Inside the border the picture starts unscaled; at 96 DPI the box is
  // smaller than the picture and shows its top left.
  for (const QPoint at : {QPoint(0, 0), QPoint(60, 40), QPoint(120, 90), QPoint(224, 147)}) {
    SCOPED_TRACE(at.x());
    // The border takes one pixel, so picture point (0, 0) shows at (1, 1). The last point, (224,
    // 147), lands on (225, 148), the innermost corner before the border. A scaled or centred
    // picture would show other pixels at these places.
    EXPECT_EQ(picture.pixelColor(at), shot.pixelColor(at + QPoint(1, 1)));
  }
}

}  // namespace

}  // namespace quillmoor
