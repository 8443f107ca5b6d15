#include "ui/main_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "ui/desktop.h"
#include "ui/frm_main.h"
#include "ui/screen_fit.h"

namespace quillmoor {

MainWindow::MainWindow(DriveServices& files, SettingsStore& settings, MessageBox& messages,
                       Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), desktop_(desktop) {
  // frmMain places itself on the screen while it stands alone; that place
  // is kept for it below the menu bar.
  client_ = new frmMain(files, settings, messages);
  const QRect client_place = client_->geometry();
  QWidget* const first_focus = client_->focusWidget();
  setWindowTitle(client_->windowTitle());
  setCentralWidget(client_);
  // Moving frmMain into this window clears its focus; the window still opens
  // with the focus where frmMain puts it.
  if (first_focus != nullptr) first_focus->setFocus();
  createMenus();
  placeOnScreen(client_place);
}

void MainWindow::createMenus() {
  // Alt+G, Alt+U, Alt+T and Alt+R belong to the window's own controls, so no
  // menu takes those letters as its access key.
  file_menu_ = menuBar()->addMenu(tr("&File"));
  quit_ =
      file_menu_->addAction(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);

  help_menu_ = menuBar()->addMenu(tr("&Help"));
  help_menu_->addAction(tr("&About Quillmoor"), this, &MainWindow::showAbout);
  help_menu_->addAction(tr("About &Qt"), this, [this] { desktop_.showAboutQt(this); });
}

void MainWindow::showAbout() {
  desktop_.showAbout(
      this, tr("About Quillmoor"),
      tr("<h3>Quillmoor %1</h3>"
         "<p>Moves pictures whose names end in a number into one folder for each name.</p>"
         "<p>Free software under the MIT licence.</p>")
          .arg(QStringLiteral(QUILLMOOR_VERSION)));
}

void MainWindow::placeOnScreen(const QRect& client_place) {
  const int menu_height = menuBar()->sizeHint().height();
  const QRect wanted = client_place.adjusted(0, -menu_height, 0, 0);
  QScreen* screen = QGuiApplication::screenAt(client_place.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  setGeometry(screen != nullptr ? fitOnScreen(wanted, screen->availableGeometry()) : wanted);
}

}  // namespace quillmoor
