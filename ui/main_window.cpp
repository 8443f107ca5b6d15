#include "ui/main_window.h"

#include <optional>
#include <string>

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QUrl>
#include <QWindow>

#include "core/drive_services.h"
#include "ui/desktop.h"
#include "ui/desktop_application.h"
#include "ui/frm_main.h"
#include "ui/handbook.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/screen_fit.h"

namespace quillmoor {

MainWindow::MainWindow(DriveServices& files, SettingsStore& settings, MessageBox& messages,
                       RecordFolder& records, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), files_(files), messages_(messages), desktop_(desktop) {
  // frmMain places itself on the screen while it stands alone; that place
  // is kept for it below the menu bar.
  client_ = new frmMain(files, settings, messages, records);
  const QRect client_place = client_->geometry();
  QWidget* const first_focus = client_->focusWidget();
  setWindowTitle(client_->windowTitle());
  setWindowIcon(programIcon());
  // On a screen too small for it, frmMain keeps its size, and the window's
  // scroll bars reach every control.
  auto* const scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("clientScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);  // the Tab key goes on from control to control
  scroller->setWidget(client_);
  setCentralWidget(scroller);
  // Moving frmMain into this window clears its focus; the window still opens
  // with the focus where frmMain puts it.
  if (first_focus != nullptr) first_focus->setFocus();
  createMenuRow();
  connect(client_, &frmMain::progressed, this, &MainWindow::showProgress);
  connect(client_, &frmMain::summaryChanged, this, &MainWindow::showSummary);
  connect(client_, &frmMain::runningChanged, this, &MainWindow::showRunning);
  connect(client_, &frmMain::undoChanged, this, &MainWindow::updateUndo);
  connect(client_, &frmMain::fileOpenRequested, this, &MainWindow::openFile);
  updateUndo();
  placeOnScreen(client_place);

  // The text boxes take dropped text themselves; a dropped file or folder
  // is the window's.
  setAcceptDrops(true);
  for (QWidget* control : client_->findChildren<QWidget*>()) {
    if (control->acceptDrops()) control->installEventFilter(this);
  }
}

void MainWindow::load(const std::optional<std::string>& folder) {
  if (folder) {
    const NamedFolder start = files_.FolderNamed(*folder);
    if (start.directory && client_->loadAt(toQString(*start.directory))) return;
  }
  client_->load();
}

bool MainWindow::openPath(const QString& path) {
  const NamedFolder named = files_.FolderNamed(hostBytes(path));
  return named.directory && client_->openFolder(toQString(*named.directory));
}

void MainWindow::chooseFolder() {
  const QString chosen =
      desktop_.chooseFolder(this, hostPathText(files_.HostPath(toText(client_->shownDirectory()))));
  if (chosen.isEmpty()) return;
  if (!openPath(chosen)) messages_.show(tr("%1 cannot be opened.").arg(shownName(chosen)));
}

namespace {

// The first local file or folder that a drag carries; empty when none.
QString droppedPath(const QEvent* event) {
  const auto* drop = static_cast<const QDropEvent*>(event);
  const QMimeData* data = drop->mimeData();
  if (data == nullptr) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

bool isDrag(const QEvent* event) {
  return event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop;
}

}  // namespace

bool MainWindow::takeDrop(QEvent* event) {
  const QString path = droppedPath(event);
  if (path.isEmpty()) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  drop->acceptProposedAction();
  if (event->type() == QEvent::Drop && !openPath(path)) {
    messages_.show(tr("%1 cannot be opened.").arg(shownName(path)));
  }
  return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!takeDrop(event)) QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!takeDrop(event)) QMainWindow::dropEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Fitted again, once, with the frame's true size, so that its title bar
  // too is on the screen; the exposure goes on to be handled.
  if (fitFramed(watched, event)) return QMainWindow::eventFilter(watched, event);
  if (isDrag(event) && takeDrop(event)) return true;
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::createMenus() {
  // Alt+G, Alt+U, Alt+T and Alt+R belong to the window's own controls, so no
  // menu takes those letters as its access key.
  QMenu* const file_menu = menu_bar_->addMenu(tr("&File"));
  file_menu->addAction(tr("&Open Folder…"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                       &MainWindow::chooseFolder);
  file_menu->addAction(tr("&Save Move List…"), QKeySequence::Save, this, &MainWindow::saveMoveList);
  file_menu->addAction(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);

  QMenu* const edit_menu = menu_bar_->addMenu(tr("&Edit"));
  // A focused text box takes Ctrl+Z for itself before the window sees it.
  undo_ = edit_menu->addAction(tr("&Undo"), QKeySequence::Undo, client_, &frmMain::undoLastGo);

  QMenu* const help_menu = menu_bar_->addMenu(tr("&Help"));
  help_menu->addAction(tr("Quillmoor &Help"), QKeySequence::HelpContents, this,
                       &MainWindow::showHandbook);
  help_menu->addAction(tr("&About Quillmoor"), this, &MainWindow::showAbout);
  help_menu->addAction(tr("About &Qt"), this, [this] { desktop_.showAboutQt(this); });
}

void MainWindow::createMenuRow() {
  auto* const row = new QWidget(this);
  row->setObjectName(QStringLiteral("menuRow"));
  auto* const layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 4, 0);
  menu_bar_ = new QMenuBar(row);
  createMenus();
  const int height = menu_bar_->sizeHint().height();
  // Neither may make the row taller than the menu bar, which would move
  // the client area down.
  progress_ = new QProgressBar(row);
  progress_->setObjectName(QStringLiteral("progressBar"));
  progress_->setAccessibleName(tr("Progress"));
  progress_->setMaximumHeight(height - 4);
  progress_->setMinimumWidth(24 * progress_->fontMetrics().averageCharWidth());
  progress_->hide();
  stop_ = new QPushButton(tr("Stop"), row);
  stop_->setObjectName(QStringLiteral("stopButton"));
  stop_->setToolTip(tr("Stops after the file at hand (Esc)"));
  stop_->setMaximumHeight(height);
  // Clicked, it leaves the focus where it was; Esc is its key.
  stop_->setFocusPolicy(Qt::NoFocus);
  stop_->hide();
  client_->acceptStopFrom(*stop_);
  summary_ = new QLabel(row);
  summary_->setObjectName(QStringLiteral("summaryLabel"));
  summary_->setAccessibleName(tr("Summary"));
  summary_->setMaximumHeight(height);
  // A summary longer than the room left is cut at its end rather than
  // widening the window; its tooltip holds it whole.
  summary_->setMinimumWidth(1);
  // The menu bar takes the room left, so its look runs on to the summary.
  layout->addWidget(menu_bar_, 1);
  layout->addWidget(progress_);
  layout->addWidget(stop_);
  layout->addWidget(summary_);
  setMenuWidget(row);
}

void MainWindow::showProgress(int done, int total) {
  summary_->hide();
  progress_->setRange(0, total);
  progress_->setValue(done);
  progress_->show();
}

void MainWindow::showSummary(const QString& summary) {
  progress_->hide();
  summary_->setText(summary);
  summary_->setToolTip(summary);
  summary_->setAccessibleDescription(summary);
  summary_->setVisible(!summary.isEmpty());
  if (summary.isEmpty()) return;
  // Said at once by a screen reader, as a short notice.
  QAccessibleEvent notice(summary_, QAccessible::Alert);
  QAccessible::updateAccessibility(&notice);
}

void MainWindow::showRunning(bool running) {
  stop_->setVisible(running);
  if (running) {
    summary_->hide();
    undo_->setEnabled(false);
    return;
  }
  updateUndo();
  if (close_when_stopped_) close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!client_->isRunning()) {
    QMainWindow::closeEvent(event);
    return;
  }
  // The window stays until the work has stopped between two files; the
  // work waits while the question is asked.
  event->ignore();
  const bool stop = desktop_.askYesNo(
      this, tr("Stop the work in progress after the file at hand, and close the window? What is "
               "done so far stays done."));
  if (!stop) return;
  close_when_stopped_ = true;
  client_->stopRun();
}

void MainWindow::updateUndo() {
  const QString text = client_->undoText();
  undo_->setText(text.isEmpty() ? tr("&Undo") : text);
  undo_->setEnabled(!text.isEmpty());
}

void MainWindow::saveMoveList() {
  //: The suggested file name, a date and time format: words in quotes stay as they are.
  const QString name =
      QDateTime::currentDateTime().toString(tr("'Quillmoor moves 'yyyy-MM-dd HHmm'.txt'"));
  const QString folder = client_->shownHostFolder();
  const QString path = desktop_.chooseFileToSave(this, tr("Save Move List"),
                                                 folder.isEmpty() ? name : folder + '/' + name,
                                                 {tr("Text files (*.txt)"), tr("All files (*)")});
  if (path.isEmpty()) return;
  QSaveFile file(path);
  const QByteArray bytes = client_->moveListText().toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    messages_.show(
        tr("The move list could not be saved in %1: %2").arg(shownName(path), file.errorString()));
  }
}

void MainWindow::showHandbook() {
  if (handbook_ == nullptr) handbook_ = new Handbook(this);
  handbook_->show();
  handbook_->raise();
  handbook_->activateWindow();
}

void MainWindow::showAbout() {
  QFile licence(QStringLiteral(":/licence/LICENSE"));
  const QString licence_text =
      licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(licence.readAll()) : QString();
  desktop_.showAbout(
      this, tr("About Quillmoor"),
      tr("<h3>Quillmoor %1</h3>"
         "<p>Moves pictures whose names end in a number into one folder for each name.</p>"
         "<p>Copyright &copy; 2026 The Quillmoor developers</p>"
         "<p>Free software under the MIT licence; the details below hold its text.</p>")
          .arg(QStringLiteral(QUILLMOOR_VERSION)),
      licence_text);
}

void MainWindow::openFile(const QString& host_path) {
  if (const std::optional<QString> why = desktop_.openFile(host_path)) {
    messages_.show(tr("%1 cannot be opened: %2.").arg(shownName(host_path), *why));
  }
}

void MainWindow::placeOnScreen(const QRect& client_place) {
  const int menu_height = menuWidget()->sizeHint().height();
  wanted_place_ = client_place.adjusted(0, -menu_height, 0, 0);
  fitFrameOnScreen();
}

void MainWindow::fitFrameOnScreen() {
  QScreen* screen = QGuiApplication::screenAt(wanted_place_.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    setGeometry(wanted_place_);
    return;
  }
  // The frame too must fit; its width is known only once the window exists.
  const QRect frame = frameGeometry();
  const QRect inside = geometry();
  const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                         frame.right() - inside.right(), frame.bottom() - inside.bottom());
  setGeometry(fitOnScreen(wanted_place_ + margins, screen->availableGeometry()) - margins);
}

void MainWindow::showEvent(QShowEvent* event) {
  if (!shown_before_) {
    shown_before_ = true;
    fitFrameOnScreen();
    awaitFrame();
  }
  QMainWindow::showEvent(event);
}

void MainWindow::awaitFrame() {
  // The window manager frames the window between its showing and its first
  // exposure, and moves it as it does so.
  frame_awaited_ = true;
  if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

bool MainWindow::fitFramed(QObject* watched, const QEvent* event) {
  if (!frame_awaited_ || watched != windowHandle() || event->type() != QEvent::Expose) return false;
  if (frameGeometry() == geometry()) return false;  // not framed yet, or never
  frame_awaited_ = false;
  windowHandle()->removeEventFilter(this);
  fitFrameOnScreen();
  return true;
}

}  // namespace quillmoor
