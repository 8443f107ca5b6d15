#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

namespace quillmoor {

class Desktop;
class DriveServices;
class MessageBox;
class SettingsStore;
class frmMain;

/// frmMain under a menu bar. The menu bar lies above frmMain, outside it, so
/// frmMain keeps its size and its place on the screen; the window as a whole
/// is moved onto the screen's available area only where that place does not
/// fit there.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(DriveServices& files, SettingsStore& settings, MessageBox& messages, Desktop& desktop,
             QWidget* parent = nullptr);

  /// The window inside the frame and below the menu bar.
  [[nodiscard]] frmMain& client() { return *client_; }

  /// File: more items go before Quit, which ends the menu.
  [[nodiscard]] QMenu* fileMenu() const { return file_menu_; }
  [[nodiscard]] QAction* quitAction() const { return quit_; }
  /// Help, the last menu: more menus go before it.
  [[nodiscard]] QMenu* helpMenu() const { return help_menu_; }

 private:
  void createMenus();
  void showAbout();
  void placeOnScreen(const QRect& client_place);

  Desktop& desktop_;
  frmMain* client_ = nullptr;
  QMenu* file_menu_ = nullptr;
  QAction* quit_ = nullptr;
  QMenu* help_menu_ = nullptr;
};

}  // namespace quillmoor
