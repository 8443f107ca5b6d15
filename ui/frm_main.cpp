#include "ui/frm_main.h"

#include <exception>
#include <functional>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtGlobal>

#include "core/drive_services.h"
#include "core/forwarding_run_observer.h"
#include "core/go_recorder.h"
#include "core/number_text.h"
#include "core/organize_run.h"
#include "core/root_list.h"
#include "core/undo_go.h"
#include "settings/settings_store.h"
#include "ui/directory_list.h"
#include "ui/drive_combo.h"
#include "ui/file_list.h"
#include "ui/message_box.h"
#include "ui/move_list_words.h"
#include "ui/qt_text.h"
#include "ui/responsive_file_services.h"
#include "ui/undo_fault_words.h"

namespace quillmoor {

namespace {

// GIF and JPEG pictures; the blank before the last pattern is ignored by the
// file list, so names ending in ".jpeg" are listed too.
const QString kPicturePattern = QStringLiteral("*.GIF;*.JPG; *.JPEG");
// As often as a run lets the window repaint.
constexpr qint64 kEventIntervalMs = 50;

// Puts the GO caption and the cursor back however the run ends.
class RunningLook {
 public:
  explicit RunningLook(QPushButton& go) : go_(go) {
    go_.setText(frmMain::tr("Working..."));
    // Painted now: the run keeps the event loop from painting it later.
    go_.repaint();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~RunningLook() {
    QGuiApplication::restoreOverrideCursor();
    go_.setText(frmMain::goCaption());
  }
  RunningLook(const RunningLook&) = delete;
  RunningLook& operator=(const RunningLook&) = delete;

 private:
  QPushButton& go_;
};

// Runs one piece of a handler's work. An exception thrown inside it ends that
// piece only and is logged: it never reaches Qt's event loop, and the window
// goes on showing what it reached and taking the next click.
void guarded(const char* work, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    qWarning("%s stopped: %s", work, error.what());
  } catch (...) {
    qWarning("%s stopped: an exception of unknown type", work);
  }
}

// Hands the run's news to the record and shows its progress.
class RunProgress : public ForwardingRunObserver {
 public:
  RunProgress(RunObserver& record, std::function<void(int, int)> show)
      : ForwardingRunObserver(record), show_(std::move(show)) {}

  void Planned(const RunPlan& plan) override {
    ForwardingRunObserver::Planned(plan);
    total_ = static_cast<int>(plan.moves.size());
    show_(0, total_);
  }
  void Unplanned(const PlannedMove& move) override {
    ForwardingRunObserver::Unplanned(move);
    ++total_;
  }
  void Moved(std::size_t move, FsStatus result) override {
    ForwardingRunObserver::Moved(move, result);
    show_(++done_, total_);
  }

 private:
  std::function<void(int, int)> show_;
  int done_ = 0;
  int total_ = 0;
};

// "25 moved into 6 folders, 1 not moved", or "testing: 25 would move into 6
// folders"; and why the GO cannot be undone, when its record failed.
QString GoSummary(const RunCounts& counts, bool just_testing,
                  const std::optional<UndoFault>& cannot) {
  const QString folders = counts.folders == 1 ? frmMain::tr("%1 folder").arg(counts.folders)
                                              : frmMain::tr("%1 folders").arg(counts.folders);
  if (just_testing) {
    return frmMain::tr("testing: %1 would move into %2")
        .arg(QString::number(counts.moved), folders);
  }
  QString summary = frmMain::tr("%1 moved into %2").arg(QString::number(counts.moved), folders);
  if (counts.not_moved > 0) summary += frmMain::tr(", %1 not moved").arg(counts.not_moved);
  if (cannot) summary += frmMain::tr(", cannot be undone: %1").arg(UndoFaultWords::reason(*cannot));
  return summary;
}

// A message of the run in the window's language.
QString RunMessage(const Text& message) {
  if (message == kNeitherIorR)
    return frmMain::tr("IncOrReturnRootCount called with neither I nor R!");
  return toQString(message);
}

void WarnOnLog(const Text& warning) { qWarning("%s", qUtf8Printable(toQString(warning))); }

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
    File1->setPattern(kPicturePattern);
    if (!restoreLocation()) {
      recoverToProgramFolder();
      return;
    }
    txtMoveList->clear();
    showFileCount();
  });
}

bool frmMain::loadAt(const QString& folder) {
  bool opened = false;
  guarded("Start-up", [this, &folder, &opened] {
    root_list_.Empty();
    File1->setPattern(kPicturePattern);
    if (!openFolder(folder)) return;
    if (const std::optional<QString> minimum = settings_.read(kMinFilesKey)) {
      txtMinFiles->setText(*minimum);
    }
    txtMoveList->clear();
    showFileCount();
    opened = true;
  });
  return opened;
}

bool frmMain::openFolder(const QString& folder) {
  bool opened = false;
  guarded("Opening a folder", [this, &folder, &opened] {
    const std::optional<Text> resolved = files_.ResolveDirectory(toText(folder));
    if (!resolved) return;
    const QString path = toQString(*resolved);
    // The drive first, then the directory, as a user chooses them.
    Drive1->selectDrive(path);
    opened = openDirectory(path);
  });
  return opened;
}

QString frmMain::shownDirectory() const { return Dir1->path(); }

bool frmMain::restoreLocation() {
  const std::optional<QString> drive = settings_.read(kDriveKey);
  if (!drive) return false;
  const std::optional<QString> directory = settings_.read(kDirectoryKey);
  if (!directory) return false;
  const std::optional<QString> minimum = settings_.read(kMinFilesKey);
  if (!minimum) return false;
  txtMinFiles->setText(*minimum);
  // A drive that selects but cannot be opened is undone by the drive change
  // itself; only a text naming no drive fails here.
  if (!Drive1->selectDrive(*drive)) return false;
  return openDirectory(*directory);
}

void frmMain::recoverToProgramFolder() {
  // Should the program folder be unknown, the window stays on the directory
  // that it shows, and the message names that one.
  const std::optional<Text> program_folder = files_.ProgramFolder();
  const QString folder = program_folder ? toQString(*program_folder) : Dir1->path();
  messages_.show(tr("Start Drive/Directory set to %1 (default).").arg(folder));
  Drive1->selectDrive(folder);
  static_cast<void>(openDirectory(folder));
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
    shown = File1->setPath(Dir1->path());
    if (shown) showFileCount();
  });
  return shown;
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

void frmMain::onRefreshClicked() {
  // A refresh that cannot finish leaves the lists as they were.
  guarded("Refreshing the lists", [this] {
    Dir1->refresh();
    File1->refresh();
    showFileCount();
  });
}

void frmMain::onGoClicked() {
  // A step of GO that fails is skipped; the caption is back whatever ends the run.
  guarded("The run", [this] {
    const RunningLook running(*cmdGo);
    organize();
  });
}

void frmMain::organize() {
  saveLocation();
  const RunChoices choices{toText(Drive1->drive()), toText(Dir1->path()),
                           toText(txtMinFiles->text()), chkUppercase->isChecked(),
                           chkJustTesting->isChecked()};
  ResponsiveFileServices files(files_);
  const MessageSink say = [this](const Text& message) { messages_.show(RunMessage(message)); };
  GoRecorder recorder(records_, files_.HostFolderOf(choices.directory),
                      QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
  RunProgress progress(recorder, [this](int done, int total) { emit progressed(done, total); });
  const RunOutcome outcome = OrganizeRun(files, root_list_, choices, say, progress);
  if (!choices.just_testing) recorder.Finish();
  txtMoveList->setPlainText(MoveListWords::goLines(outcome.move_list, outcome.reasons));
  Dir1->refresh();
  File1->refresh();
  showFileCount();
  emit summaryChanged(GoSummary(outcome.counts, choices.just_testing, recorder.CannotUndo()));
  if (!choices.just_testing) emit undoChanged();
}

QString frmMain::moveListText() const { return txtMoveList->toPlainText(); }

QString frmMain::shownHostFolder() {
  const std::optional<Text> folder = files_.HostFolderOf(toText(Dir1->path()));
  return folder ? toQString(*folder) : QString();
}

QString frmMain::undoText() {
  const std::optional<StoredGo> go = LastGoToUndo(records_, WarnOnLog);
  if (!go) return QString();
  const std::optional<Text> directory = files_.DirectoryOfHostFolder(go->record.directory);
  return tr("&Undo GO in %1 (%2 files)")
      .arg(toQString(directory.value_or(go->record.directory)),
           QString::number(go->record.FilesMoved()));
}

void frmMain::undoLastGo() {
  guarded("The undo", [this] {
    const RunningLook running(*cmdGo);
    QElapsedTimer since_events;
    since_events.start();
    const UndoOutcome outcome =
        UndoLastGo(files_, records_, WarnOnLog, [this, &since_events](int done, int total) {
          emit progressed(done, total);
          // Repainted now and then, as during GO; input waits until the end.
          if (since_events.hasExpired(kEventIntervalMs)) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            since_events.restart();
          }
        });
    if (outcome.failure) {
      emit summaryChanged(tr("cannot undo: %1").arg(UndoFaultWords::reason(*outcome.failure)));
      emit undoChanged();
      return;
    }
    txtMoveList->setPlainText(MoveListWords::undoLines(outcome.move_list, outcome.reasons));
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
    QString summary = tr("put back %1 files").arg(outcome.put_back);
    if (outcome.not_put_back > 0) summary += tr(", %1 not put back").arg(outcome.not_put_back);
    emit summaryChanged(summary);
    emit undoChanged();
  });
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
