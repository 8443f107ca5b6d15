#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "core/root_list.h"
#include "core/text.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillmoor {

class DirectoryList;
class DirectoryLocks;
class DriveCombo;
class DriveServices;
class FileList;
class GoFrame;
class MessageBox;
class MoveListBox;
class RecordFolder;
class SettingsStore;

/// The program's one window: pick a drive and a directory, see its pictures
/// and their count, type a minimum and press GO to give every root with
/// enough files its own sub-directory. It shows results; the disk is reached
/// only through the file services, the remembered location only through the
/// settings store.
class frmMain : public QWidget {
  Q_OBJECT

 public:
  frmMain(DriveServices& files, SettingsStore& settings, MessageBox& messages,
          RecordFolder& records, QWidget* parent = nullptr);

  /// Start-up: puts the window back where the last run worked, or on the
  /// program's own folder with a message. Call once, before show().
  void load();
  /// The directory that load() opens and the pattern of the pictures it
  /// lists there, for reading them ahead (ListedAhead) while the window is
  /// made: the remembered directory, or the empty text when none is.
  [[nodiscard]] static Text directoryToLoad(SettingsStore& settings);
  [[nodiscard]] static Text picturePattern();
  /// Start-up at `directory` (in display form, as FolderNamed gives it)
  /// instead of the remembered place, with the remembered minimum and no
  /// message. False when the directory cannot be opened; start-up is then
  /// still to be done by load().
  [[nodiscard]] bool loadAt(const QString& directory);

  /// Opens `directory` (in display form, as FolderNamed gives it) in the
  /// drive and directory lists, as if the user had chosen it there. False
  /// when it cannot be opened.
  bool openFolder(const QString& directory);
  /// The directory the lists show, in display form.
  [[nodiscard]] QString shownDirectory() const;

  /// The holds that keep this window's GO and Undo off a directory that
  /// another run (another window, the command line, a watch) works in; the
  /// window runs without them until given some.
  void setDirectoryLocks(DirectoryLocks& locks) { locks_ = &locks; }

  /// The text of the Undo item, naming the GO it takes back ("&Undo GO in
  /// C:\PICS (25 files)"); empty when there is none.
  [[nodiscard]] QString undoText();

  /// Takes back the newest GO not yet undone, with GO's busy look; then shows
  /// what went back in the move list and that directory in the lists.
  void undoLastGo();

  /// Takes clicks of `button`, which lies outside this window, as the stop
  /// of a GO or an Undo, and lets them through while one runs.
  void acceptStopFrom(QAbstractButton& button);
  /// Asks the GO or the Undo at work to stop between two files: the files
  /// moved so far stay moved, listed and recorded, the others stay where
  /// they are. Nothing when none is at work.
  void stopRun();
  /// Whether a GO or an Undo is at work.
  [[nodiscard]] bool isRunning() const { return running_; }

  /// GO's caption while no run is on: "&GO!", in the window's language.
  [[nodiscard]] static QString goCaption() { return tr("&GO!"); }

  /// The move list box's text, lines ended by a line feed.
  [[nodiscard]] QString moveListText() const;
  /// The host folder of the directory shown; empty when it has none.
  [[nodiscard]] QString shownHostFolder();

 signals:
  /// During a real GO or an Undo: files done out of files to move.
  void progressed(int done, int total);
  /// What the last GO or Undo came to, in one short line; empty when the
  /// directory changed since.
  void summaryChanged(const QString& summary);
  /// A GO or an Undo began (true) or ended (false).
  void runningChanged(bool running);
  /// A GO or an Undo changed what there is to undo.
  void undoChanged();
  /// A file of `File1` is to be opened in the desktop's viewer.
  void fileOpenRequested(const QString& host_path);

 private slots:
  void onDriveChanged();
  void onDirChanged();
  void onRefreshClicked();
  void onGoClicked();

 private:
  // frm_main_layout.cpp
  void createControls();
  void placeControls();
  void orderTabStops();

  void connectControls();

  [[nodiscard]] bool restoreLocation();
  void recoverToProgramFolder();
  [[nodiscard]] bool openDirectory(const QString& path);
  [[nodiscard]] bool showDirectoryFiles();
  /// Lists the pictures of the directory shown, unless the file list holds
  /// them already.
  void listShownDirectory();
  void showFileCount();
  /// When the directory shown no longer exists: says so, opens the nearest
  /// directory above it that does, and is true; the handler then does nothing
  /// more.
  [[nodiscard]] bool leaveGoneDirectory();
  void saveLocation();
  void organize();
  /// Undo's work once its directory is held: puts the files back and shows
  /// what went back.
  void putBackLastGo();
  /// Runs a GO's or an Undo's `work`, which may be stopped meanwhile by Esc
  /// or by the Stop button; the rest of the user's input waits for nothing.
  void runStoppably(const std::function<void()>& work);

  DriveServices& files_;
  SettingsStore& settings_;
  MessageBox& messages_;
  RecordFolder& records_;
  DirectoryLocks* locks_ = nullptr;
  RootList root_list_;
  QAbstractButton* stop_button_ = nullptr;
  bool running_ = false;
  bool stop_requested_ = false;

  // The controls under the names the window's design gives them, which are
  // also their object names. The layout fixes them in place; no layout
  // manager moves them.
  QCheckBox* chkUppercase = nullptr;
  MoveListBox* txtMoveList = nullptr;
  QLabel* lblMoveList = nullptr;
  QLabel* lblMinFiles = nullptr;
  QLineEdit* txtMinFiles = nullptr;
  DriveCombo* Drive1 = nullptr;
  DirectoryList* Dir1 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* cmdRefresh = nullptr;
  FileList* File1 = nullptr;
  QLabel* lblNumFilesRead = nullptr;
  QLineEdit* txtNumFilesRead = nullptr;
  QCheckBox* chkJustTesting = nullptr;
  QPushButton* cmdGo = nullptr;
  GoFrame* goFrame = nullptr;  // the lines Line1(0..2) and Line2(0..1)
};

}  // namespace quillmoor
