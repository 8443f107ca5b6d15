/*
 * Opens the real message box and looks at it while it is up. Showing it blocks until it is closed,
 * so a zero timer is started first and its callback runs inside the box's own event loop. The
 * callback copies what it finds into a SeenBox and accepts the box; the expectations run after
 * that, on the copies alone.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "tests/ui/qt_printers.h"
#include "ui/qt_message_box.h"

namespace quillmoor {

namespace {

struct SeenBox {
  bool shown = false;
  bool modal = false;
  QString title;
  QString text;
  int buttons = 0;
  QMessageBox::StandardButtons standard_buttons;
  Qt::TextInteractionFlags text_flags;
  Qt::TextFormat text_format = Qt::AutoText;
};

TEST(FrmMainMessageBoxTest, IsAModalBoxTitledQuillmoorWithOneOkButtonAndSelectableText) {
  SeenBox seen;
  // The box waits for the user; this closes it once it is up.
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Leaves `shown` false, which the ASSERT_TRUE after the call reports before any default value
    // is compared.
    if (!box) return;
    seen.shown = true;
    seen.modal = box->isModal();
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.text_flags = box->textInteractionFlags();
    seen.text_format = box->textFormat();
    seen.buttons = static_cast<int>(box->buttons().size());
    seen.standard_buttons = box->standardButtons();
    box->accept();
  });

  QtMessageBox messages;
  messages.show("Start Drive/Directory set to C:\\TOOLS (default).");

  ASSERT_TRUE(seen.shown);
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(QString("Quillmoor"), seen.title);
  EXPECT_EQ(QString("Start Drive/Directory set to C:\\TOOLS (default)."), seen.text);
  EXPECT_EQ(1, seen.buttons);
  EXPECT_EQ(QMessageBox::StandardButtons(QMessageBox::Ok), seen.standard_buttons);
  // Tests this one flag; further interaction flags may be set beside it.
  EXPECT_TRUE(seen.text_flags & Qt::TextSelectableByMouse);
  // A folder named like markup ("<b>PICS") is shown as it is named.
  EXPECT_EQ(Qt::PlainText, seen.text_format);
}

}  // namespace

}  // namespace quillmoor
