#pragma once

#include <optional>
#include <string>

#include <QMainWindow>
#include <QRect>

class QAction;
class QLabel;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace quillmoor {

class Desktop;
class DriveServices;
class MessageBox;
class RecordFolder;
class SettingsStore;
class Handbook;
class frmMain;

/// frmMain under a row of the menu bar, a GO's progress and what it came
/// to. The row lies above frmMain, outside it, so frmMain keeps its size
/// and its place on the screen; the window as a whole, frame included, is
/// moved onto the screen's available area only where that place does not fit
/// there, and where the screen is too small, frmMain scrolls inside it. A folder, or a file meaning
/// its folder, dropped anywhere on the window opens there. Closed while a GO
/// or an Undo is at work, it asks whether to stop that work first.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(DriveServices& files, SettingsStore& settings, MessageBox& messages,
             RecordFolder& records, Desktop& desktop, QWidget* parent = nullptr);

  /// File > Save Move List: writes the move list to a file the user picks,
  /// in UTF-8 with line feeds; says so in a message when that fails.
  void saveMoveList();

  /// Start-up, before show(): at the folder the user named (host bytes or a
  /// drive path; a file stands for the folder that holds it) when it opens,
  /// with no message; else at the remembered place, as always.
  void load(const std::optional<std::string>& folder = std::nullopt);

  /// Opens a host path ("/home/ann/Pictures") or a drive-lettered one
  /// ("C:\home\ann\Pictures") in the lists, as if chosen there; a file opens
  /// its folder. False, lists unchanged, when it cannot be opened.
  bool openPath(const QString& path);

  /// The window inside the frame and below the menu bar.
  [[nodiscard]] frmMain& client() { return *client_; }

  /// Edit > Undo, named after the GO it takes back.
  [[nodiscard]] QAction* undoAction() const { return undo_; }
  /// The right end of the row above the client area, after the progress of
  /// a real GO or an Undo: what it came to.
  [[nodiscard]] QLabel* summaryLabel() const { return summary_; }
  /// Beside the progress while a GO or an Undo is at work: stops it between
  /// two files, as Esc does.
  [[nodiscard]] QPushButton* stopButton() const { return stop_; }
  /// The menu bar, at the left of the row above the client area. The base
  /// class does not take that row for a menu bar, and its menuBar() would
  /// put a new, empty one in the row's place.
  [[nodiscard]] QMenuBar* menuBar() const { return menu_bar_; }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createMenus();
  void chooseFolder();
  void createMenuRow();
  void showProgress(int done, int total);
  void showSummary(const QString& summary);
  void showRunning(bool running);
  void updateUndo();
  void showHandbook();
  void showAbout();
  void openFile(const QString& host_path);
  void placeOnScreen(const QRect& client_place);
  void fitFrameOnScreen();
  void awaitFrame();
  bool fitFramed(QObject* watched, const QEvent* event);
  bool takeDrop(QEvent* event);

  DriveServices& files_;
  MessageBox& messages_;
  Desktop& desktop_;
  frmMain* client_ = nullptr;
  QAction* undo_ = nullptr;
  QMenuBar* menu_bar_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* stop_ = nullptr;
  QLabel* summary_ = nullptr;
  Handbook* handbook_ = nullptr;  // made when first asked for
  QRect wanted_place_;            // frmMain's own place with the menu bar above it
  bool shown_before_ = false;
  bool close_when_stopped_ = false;
  bool frame_awaited_ = false;  // shown, the window manager's frame not yet known
};

}  // namespace quillmoor
