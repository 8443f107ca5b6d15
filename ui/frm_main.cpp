#include "ui/frm_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>
#include <optional>
#include <string>

#include "core/drive_services.h"
#include "core/go_recorder.h"
#include "core/number_text.h"
#include "core/organize_run.h"
#include "core/result.h"
#include "core/root_list.h"
#include "core/shown_name.h"
#include "core/stoppable_file_services.h"
#include "core/undo_go.h"
#include "settings/settings_store.h"
#include "ui/directory_list.h"
#include "ui/directory_wait.h"
#include "ui/drive_combo.h"
#include "ui/file_list.h"
#include "ui/guarded.h"
#include "ui/message_box.h"
#include "ui/move_list_box.h"
#include "ui/periodic_repaint.h"
#include "ui/qt_text.h"
#include "ui/responsive_file_services.h"
#include "ui/run_input.h"
#include "ui/run_progress.h"
#include "ui/running_look.h"
#include "ui/shown_move_list.h"
#include "ui/window_words.h"

namespace quillmoor {

namespace {

// GIF and JPEG pictures; the blank before the last pattern is ignored by the
// file list, so names ending in ".jpeg" are listed too.
const QString kPicturePattern = QStringLiteral("*.GIF;*.JPG; *.JPEG");

void WarnOnLog(const Text& warning) {
  qWarning("%s", qUtf8Printable(toQString(ShownName(warning))));
}

}  // namespace

frmMain::frmMain(DriveServices& files, SettingsStore& settings, MessageBox& messages,
                 RecordFolder& records, QWidget* parent)
    : QWidget(parent), files_(files), settings_(settings), messages_(messages), records_(records) {
  setWindowTitle(QStringLiteral("Quillmoor " QUILLMOOR_VERSION));
  createControls();
  placeControls();
  orderTabStops();
  connectControls();
  cmdGo->setFocus();
}

void frmMain::connectControls() {
  connect(Drive1, &DriveCombo::driveChanged, this, &frmMain::onDriveChanged);
  // The window's own openings of a directory show its files themselves; this
  // follows the openings that the user or anyone else makes.
  connect(Dir1, &DirectoryList::pathChanged, this, &frmMain::onDirChanged);
  connect(cmdRefresh, &QPushButton::clicked, this, &frmMain::onRefreshClicked);
  connect(cmdGo, &QPushButton::clicked, this, &frmMain::onGoClicked);
  connect(File1, &FileList::openRequested, this, &frmMain::fileOpenRequested);
}

void frmMain::load() {
  guarded("Start-up", [this] {
    root_list_.Empty();
    // The pictures are read once, where start-up opens a directory.
    File1->choosePattern(kPicturePattern);
    if (!restoreLocation()) {
      recoverToProgramFolder();
      return;
    }
    listShownDirectory();
    txtMoveList->clear();
    showFileCount();
  });
}

Text frmMain::directoryToLoad(SettingsStore& settings) {
  const Result<QString> directory = settings.read(kDirectoryKey);
  return directory.Ok() ? toText(*directory) : Text();
}

Text frmMain::picturePattern() { return toText(kPicturePattern); }

bool frmMain::loadAt(const QString& directory) {
  bool opened = false;
  guarded("Start-up", [this, &directory, &opened] {
    root_list_.Empty();
    File1->choosePattern(kPicturePattern);
    const bool opened_there = openFolder(directory);
    listShownDirectory();
    if (!opened_there) return;
    if (const Result<QString> minimum = settings_.read(kMinFilesKey); minimum.Ok()) {
      txtMinFiles->setText(*minimum);
    }
    txtMoveList->clear();
    showFileCount();
    opened = true;
  });
  return opened;
}

bool frmMain::openFolder(const QString& directory) {
  bool opened = false;
  guarded("Opening a folder", [this, &directory, &opened] {
    // The drive first, then the directory, as a user chooses them.
    Drive1->selectDrive(directory);
    opened = openDirectory(directory);
  });
  return opened;
}

QString frmMain::shownDirectory() const { return Dir1->path(); }

bool frmMain::restoreLocation() {
  const Result<QString> drive = settings_.read(kDriveKey);
  if (!drive.Ok()) return false;
  const Result<QString> directory = settings_.read(kDirectoryKey);
  if (!directory.Ok()) return false;
  const Result<QString> minimum = settings_.read(kMinFilesKey);
  if (!minimum.Ok()) return false;
  txtMinFiles->setText(*minimum);
  // A drive that selects but cannot be opened is undone by the drive change
  // itself; only a text naming no drive fails here.
  if (!Drive1->selectDrive(*drive)) return false;
  return openDirectory(*directory);
}

void frmMain::recoverToProgramFolder() {
  // Should the program folder be unknown, the window stays on the directory
  // that it shows, and the message names that one: the current directory of
  // the drive shown, when the restore opened none.
  if (Dir1->path().isEmpty()) static_cast<void>(openDirectory(Drive1->drive()));
  const Result<Text> program_folder = files_.ProgramFolder();
  const QString folder = program_folder.Ok() ? toQString(*program_folder) : Dir1->path();
  messages_.show(tr("Start Drive/Directory set to %1 (default).").arg(shownName(folder)));
  Drive1->selectDrive(folder);
  static_cast<void>(openDirectory(folder));
  listShownDirectory();
  // Shown even when neither list changed, or the box would stay empty while
  // the file list shows pictures.
  showFileCount();
}

bool frmMain::openDirectory(const QString& path) {
  const QString shown = Dir1->path();
  {
    // The file list follows below, where its failure is this step's own.
    const QSignalBlocker quiet(Dir1);
    if (!Dir1->setPath(path)) return false;
  }
  return Dir1->path() == shown || showDirectoryFiles();
}

bool frmMain::showDirectoryFiles() {
  bool shown = false;
  guarded("Listing the directory's pictures", [this, &shown] {
    shown = File1->setResolvedPath(Dir1->path());
    if (shown) showFileCount();
  });
  return shown;
}

void frmMain::listShownDirectory() {
  if (File1->path() != Dir1->path()) static_cast<void>(showDirectoryFiles());
}

void frmMain::showFileCount() { txtNumFilesRead->setText(toQString(NumberText(File1->count()))); }

void frmMain::onDriveChanged() {
  guarded("Opening the drive", [this] {
    if (openDirectory(Drive1->drive())) return;
    // The drive cannot be opened: go back, without a word, to the drive of
    // the directory still shown, and open that one as choosing it would.
    // Should that fail too, the lists show what they reached.
    {
      const QSignalBlocker quiet(Drive1);
      const int chosen = Drive1->currentIndex();
      if (!Drive1->selectDrive(Dir1->path()) || Drive1->currentIndex() == chosen) return;
    }
    static_cast<void>(openDirectory(Drive1->drive()));
  });
}

void frmMain::onDirChanged() {
  static_cast<void>(showDirectoryFiles());
  emit summaryChanged(QString());
}

bool frmMain::leaveGoneDirectory() {
  const QString shown = Dir1->path();
  if (files_.ResolveDirectory(toText(shown)).Ok()) return false;
  // The nearest folder above that still exists; the drive's root at worst.
  QString above = shown;
  while (above.lastIndexOf(u'\\') > 2) {
    above.truncate(above.lastIndexOf(u'\\'));
    if (files_.ResolveDirectory(toText(above)).Ok()) break;
  }
  if (!files_.ResolveDirectory(toText(above)).Ok()) above = shown.left(3);
  messages_.show(
      tr("The folder %1 is gone; %2 is shown instead.").arg(shownName(shown), shownName(above)));
  static_cast<void>(openDirectory(above));
  return true;
}

void frmMain::onRefreshClicked() {
  // A refresh that cannot finish leaves the lists as they were.
  guarded("Refreshing the lists", [this] {
    if (leaveGoneDirectory()) return;
    Dir1->refresh();
    File1->refresh();
    showFileCount();
  });
}

void frmMain::onGoClicked() {
  if (running_) return;
  // A step of GO that fails is skipped; the caption is back whatever ends the run.
  guarded("The run", [this] {
    if (leaveGoneDirectory()) return;
    const RunningLook running(*cmdGo, tr("Working..."));
    organize();
  });
}

void frmMain::organize() {
  saveLocation();
  const RunChoices choices{toText(Drive1->drive()), toText(Dir1->path()),
                           toText(txtMinFiles->text()), chkUppercase->isChecked(),
                           chkJustTesting->isChecked()};
  const Result<std::string> host_folder = files_.HostPath(choices.directory);
  // A testing run changes nothing, and so never waits for another run.
  std::unique_ptr<DirectoryHold> hold;
  if (!choices.just_testing && locks_ != nullptr && host_folder.Ok()) {
    hold = HoldForWindowRun(*locks_, *host_folder, Dir1->path(), this);
    if (hold == nullptr) {
      emit summaryChanged(
          tr("GO did not start: another run is at work in %1").arg(shownName(Dir1->path())));
      return;
    }
  }
  runStoppably([this, &choices, &host_folder] {
    ResponsiveFileServices responsive(files_);
    StoppableFileServices files(responsive, [this] { return stop_requested_; });
    const MessageSink say = [this](RunMessage message) {
      messages_.show(WindowWords::runMessage(message));
    };
    GoRecorder recorder(records_, host_folder,
                        QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    RunProgress progress(recorder, [this](int done, int total) { emit progressed(done, total); });
    RunOutcome outcome = OrganizeRun(files, root_list_, choices, say, progress);
    // A stopped run has ended too: its record tells what it planned, and
    // Undo looks where each file is.
    if (!choices.just_testing) recorder.Finish();
    txtMoveList->showLines(std::make_unique<ShownMoveList>(std::move(outcome.lines)));
    Dir1->refresh();
    File1->refresh();
    showFileCount();
    QString summary =
        WindowWords::goSummary(outcome.counts, choices.just_testing, recorder.CannotUndo());
    if (files.stopped()) summary += WindowWords::goStopped(choices.just_testing);
    emit summaryChanged(summary);
    if (!choices.just_testing) emit undoChanged();
  });
}

void frmMain::runStoppably(const std::function<void()>& work) {
  const RunInput input(*window(), stop_button_, [this] { stopRun(); });
  // Ended however the work ends, an exception included.
  struct Ended {
    frmMain& owner;
    ~Ended() {
      owner.running_ = false;
      emit owner.runningChanged(false);
    }
  };
  running_ = true;
  stop_requested_ = false;
  emit runningChanged(true);
  const Ended ended{*this};
  work();
}

void frmMain::acceptStopFrom(QAbstractButton& button) {
  stop_button_ = &button;
  connect(&button, &QAbstractButton::clicked, this, &frmMain::stopRun);
}

void frmMain::stopRun() {
  if (running_) stop_requested_ = true;
}

QString frmMain::moveListText() const { return txtMoveList->toPlainText(); }

QString frmMain::shownHostFolder() { return hostPathText(files_.HostPath(toText(Dir1->path()))); }

QString frmMain::undoText() {
  const std::optional<StoredGo> go = LastGoToUndo(records_, WarnOnLog);
  if (!go) return QString();
  const Result<Text> directory = files_.DrivePathOfHost(go->record.directory);
  return tr("&Undo GO in %1 (%2 files)")
      .arg(shownName(directory.Ok() ? toQString(*directory) : hostPathText(go->record.directory)),
           QString::number(go->record.MovesToPutBack().size()));
}

void frmMain::undoLastGo() {
  if (running_) return;
  guarded("The undo", [this] {
    if (leaveGoneDirectory()) return;
    const RunningLook running(*cmdGo, tr("Working..."));
    std::unique_ptr<DirectoryHold> hold;
    const std::optional<StoredGo> go =
        locks_ != nullptr ? LastGoToUndo(records_, WarnOnLog) : std::nullopt;
    if (go) {
      const QString directory =
          toQString(files_.DrivePathOfHost(go->record.directory).ValueOr(Text()));
      hold = HoldForWindowRun(*locks_, go->record.directory, directory, this);
      if (hold == nullptr) {
        emit summaryChanged(
            tr("Undo did not start: another run is at work in %1").arg(shownName(directory)));
        return;
      }
    }
    runStoppably([this] { putBackLastGo(); });
  });
}

void frmMain::putBackLastGo() {
  PeriodicRepaint repaint;
  UndoOutcome outcome = UndoLastGo(
      files_, records_, WarnOnLog,
      [this, &repaint](int done, int total) {
        emit progressed(done, total);
        repaint.betweenSteps();
      },
      [this] { return stop_requested_; });
  if (outcome.failure) {
    emit summaryChanged(WindowWords::cannotUndo(*outcome.failure));
    emit undoChanged();
    return;
  }
  txtMoveList->showLines(std::make_unique<ShownMoveList>(std::move(outcome.lines)));
  const QString directory = toQString(outcome.directory);
  // Choosing the drive shown already changes nothing.
  Drive1->selectDrive(directory);
  // A directory opened anew has just been read; the one shown still is
  // read again, as Undo changed it.
  const QString shown = Dir1->path();
  if (!openDirectory(directory) || Dir1->path() == shown) {
    Dir1->refresh();
    File1->refresh();
    showFileCount();
  }
  QString summary =
      WindowWords::undoSummary(outcome.put_back, outcome.not_put_back, outcome.stopped_early);
  if (outcome.stopped) summary += WindowWords::undoStopped();
  emit summaryChanged(summary);
  emit undoChanged();
}

void frmMain::saveLocation() {
  const QString minimum = toQString(NumberText(LeadingValue(toText(txtMinFiles->text()))));
  // Each write is a step of its own: one that cannot be stored is skipped
  // without a word, and the run still takes place.
  static_cast<void>(settings_.write(kDriveKey, Drive1->drive()));
  static_cast<void>(settings_.write(kDirectoryKey, Dir1->path()));
  static_cast<void>(settings_.write(kMinFilesKey, minimum));
}

}  // namespace quillmoor
