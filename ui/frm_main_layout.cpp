// Creating the window's controls and fixing them in place. Every position and
// size is in twips, turned into pixels at the screen's logical DPI; the
// window uses no layout manager, so resizing it moves nothing.
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string_view>

#include "ui/decorative_picture.h"
#include "ui/directory_list.h"
#include "ui/drive_combo.h"
#include "ui/file_list.h"
#include "ui/frm_main.h"
#include "ui/go_frame.h"
#include "ui/move_list_box.h"
#include "ui/readable_colours.h"
#include "ui/twips.h"

namespace quillmoor {

namespace {

enum class Slant { Upright, Italic };

struct ControlFont {
  const char* control;  // the object name; the window's own is "frmMain"
  const char* face;
  double points;
  Slant slant = Slant::Upright;
};

// The font of the window, which the picture shares, and of each control.
constexpr ControlFont kControlFonts[] = {
    {"frmMain", "Lucida Sans Unicode", 7.8},
    {"chkUppercase", "Futura Md BT", 9},
    {"txtMoveList", "MS Sans Serif", 7.8},
    {"lblMoveList", "Futura Md BT", 9, Slant::Italic},
    {"lblMinFiles", "Futura Md BT", 9},
    {"txtMinFiles", "MS Sans Serif", 9.6},
    {"Drive1", "Metalcut", 10.8},
    {"Dir1", "Futura Bk BT", 9},
    {"cmdRefresh", "Metalcut", 10.2},
    {"File1", "ZapfHumnst BT", 10.2},
    {"lblNumFilesRead", "OPCIVET-Light", 9},
    {"txtNumFilesRead", "News Gothic MT", 10.2, Slant::Italic},
    {"chkJustTesting", "Futura Md BT", 10.2},
    {"cmdGo", "Futura Md BT", 16.2, Slant::Italic},
};

// Every font of the window is bold. Where a face is not installed, a narrow
// sans face stands in, since the captions were fitted to compact faces; where
// that is missing too, Qt's font matching picks the nearest one.
QFont boldFont(const ControlFont& look) {
  QFont font;
  font.setFamilies({QString::fromLatin1(look.face), QStringLiteral("Liberation Sans Narrow")});
  font.setPointSizeF(look.points);
  font.setWeight(QFont::Bold);
  font.setItalic(look.slant == Slant::Italic);
  return font;
}

QFont fontOf(std::string_view control) {
  for (const ControlFont& look : kControlFonts) {
    if (look.control == control) return boldFont(look);
  }
  return {};
}

template <class Control>
Control* named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  control->setFont(fontOf(name));
  return control;
}

QLabel* label(QWidget* window, const char* name, const QString& text) {
  auto* label = named(new QLabel(text, window), name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

QLineEdit* rightAlignedBox(QWidget* window, const char* name) {
  auto* box = named(new QLineEdit(window), name);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return box;
}

// Enter clicks a button while it has the focus, as in a dialog; the window
// has no default button, so Escape clicks nothing.
QPushButton* button(QWidget* window, const char* name, const QString& caption) {
  auto* button = named(new QPushButton(caption, window), name);
  button->setAutoDefault(true);
  return button;
}

}  // namespace

void frmMain::createControls() {
  setFont(fontOf("frmMain"));

  // The frame comes first so that it lies under every control.
  goFrame = new GoFrame(this);

  chkUppercase =
      named(new QCheckBox(tr("&Uppercase 1st Letter, rest lowercase "), this), "chkUppercase");
  chkUppercase->setChecked(true);

  txtMoveList = named(new MoveListBox(this), "txtMoveList");
  txtMoveList->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtMoveList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtMoveList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtMoveList->setTabChangesFocus(true);

  lblMoveList = label(this, "lblMoveList", tr("Moved Files:"));
  // On a dark window the red is lightened until it reads there.
  QPalette red_text = lblMoveList->palette();
  red_text.setColor(QPalette::WindowText,
                    inkForWindow(QColor(192, 0, 0), red_text.color(QPalette::Window)));
  lblMoveList->setPalette(red_text);
  lblMoveList->setBuddy(txtMoveList);

  lblMinFiles = label(this, "lblMinFiles", tr("Min # of files req. to make dirs:"));
  // Created after its label, so the box covers the label's right end.
  txtMinFiles = rightAlignedBox(this, "txtMinFiles");
  lblMinFiles->setBuddy(txtMinFiles);

  Drive1 = named(new DriveCombo(files_, this), "Drive1");
  // Both lists stay empty until start-up opens the directory they show:
  // reading the current one first would be work thrown away.
  Dir1 = named(new DirectoryList(files_, QString(), this), "Dir1");

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Image1->setLineWidth(1);
  Image1->setScaledContents(false);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(decorativePicture());

  cmdRefresh = button(this, "cmdRefresh", tr("&Refresh File List"));
  File1 = named(new FileList(files_, QString(), this), "File1");

  lblNumFilesRead = label(this, "lblNumFilesRead", tr("No. of files:"));
  txtNumFilesRead = rightAlignedBox(this, "txtNumFilesRead");
  lblNumFilesRead->setBuddy(txtNumFilesRead);

  chkJustTesting = named(new QCheckBox(tr("Just &testing!"), this), "chkJustTesting");

  cmdGo = button(this, "cmdGo", goCaption());
  // The caption keeps the palette's colour where it reads on the pink, as the
  // dark text of a light palette does; a dark palette's light text does not.
  QPalette pink = cmdGo->palette();
  pink.setColor(QPalette::Button, QColor(255, 128, 128));
  pink.setColor(QPalette::ButtonText,
                readableTextOn(QColor(255, 128, 128), pink.color(QPalette::ButtonText)));
  cmdGo->setPalette(pink);

  // What a screen reader says for each control that takes input: what it
  // is, and what it is for.
  const auto tell = [](QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
  };
  tell(chkUppercase, tr("Uppercase first letter, rest lowercase"),
       tr("Writes the new folders and the moved files with a capital first letter and the rest "
          "in lower case"));
  tell(txtMoveList, tr("Moved files"),
       tr("Every file of the last GO or Undo, with the folder it went to"));
  tell(txtMinFiles, tr("Minimum number of files to make a directory"),
       tr("How many files a name needs before it gets a folder of its own"));
  tell(Drive1, tr("Drive"), tr("The drive whose directories are listed below"));
  tell(Dir1, tr("Directory"), tr("Open a directory to list its pictures"));
  tell(cmdRefresh, tr("Refresh file list"), tr("Reads the directories and the pictures again"));
  tell(File1, tr("Picture files"), tr("The GIF and JPEG pictures of the open directory"));
  tell(txtNumFilesRead, tr("Number of picture files"),
       tr("How many pictures the open directory holds"));
  tell(chkJustTesting, tr("Just testing"),
       tr("GO only lists what it would move, and moves nothing"));
  tell(cmdGo, tr("GO"),
       tr("Moves the files of every name with at least the minimum into a folder of that name"));
}

void frmMain::placeControls() {
  const auto place = [this](QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twipsRect(*this, left, top, width, height));
  };
  place(chkUppercase, 132, 96, 3624, 336);
  place(txtMoveList, 120, 420, 3612, 6192);
  place(lblMoveList, 1152, 6660, 1212, 216);
  place(lblMinFiles, 4128, 156, 3132, 468);
  place(txtMinFiles, 7116, 108, 612, 360);
  place(Drive1, 3960, 600, 3972, 288);
  place(Dir1, 3960, 960, 3972, 3624);
  place(Image1, 4320, 4740, 3408, 2256);
  place(cmdRefresh, 8088, 588, 1944, 312);
  place(File1, 8112, 996, 1908, 3576);
  place(lblNumFilesRead, 8244, 4944, 852, 252);
  place(txtNumFilesRead, 9192, 4944, 732, 372);
  place(chkJustTesting, 8472, 5688, 1656, 264);
  place(cmdGo, 8304, 6228, 1812, 612);
  goFrame->place();

  // The client area; the frame around it is the window system's own.
  setGeometry(twipsRect(*this, 840, 1176, 10260, 7080));
}

void frmMain::orderTabStops() {
  // Tab indexes 0 to 12; the labels hold 1, 7 and 9 but never take the focus.
  QWidget* const order[] = {cmdGo,       txtNumFilesRead, Drive1,         Dir1,  chkUppercase,
                            txtMoveList, txtMinFiles,     chkJustTesting, File1, cmdRefresh};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace quillmoor
