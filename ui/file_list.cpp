#include "ui/file_list.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QThreadPool>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/dos_path.h"
#include "core/drive_services.h"
#include "ui/file_names.h"
#include "ui/picture_tips.h"
#include "ui/qt_text.h"

namespace quillmoor {

namespace {

// A free for each of many names is work that nothing shown waits for: it is
// done on another thread, which holds the names' only share, so that they
// are never let go here should that thread be done first.
void LetGoElsewhere(std::vector<Text>&& names) {
  QThreadPool::globalInstance()->start(
      [held = std::make_shared<std::vector<Text>>(std::move(names))]() mutable { held.reset(); });
}

QString CurrentDirectory(DriveServices& drives) {
  const Result<Text> current = drives.CurrentDirectoryOf(Text{drives.CurrentDrive()});
  return current.Ok() ? toQString(*current) : QString();
}

}  // namespace

FileList::FileList(DriveServices& drives, QWidget* parent)
    : FileList(drives, CurrentDirectory(drives), parent) {}

FileList::FileList(DriveServices& drives, const QString& directory, QWidget* parent)
    : QListView(parent),
      drives_(drives),
      advances_(std::in_place, font()),
      names_(new FileNames(this)),
      tips_(new PictureTips(drives, this)),
      pattern_(QStringLiteral("*.*")) {
  setModel(names_);
  // Every row is one line in one font: one row is measured for all, not each
  // of many thousands (fitRowsToWidestName keeps long names in reach).
  setUniformItemSizes(true);
  list(directory, pattern_);
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    const QString host_path = hostPathText(hostPathOf(index));
    if (!host_path.isEmpty()) emit openRequested(host_path);
  });
  connect(tips_, &PictureTips::read, this, &FileList::showWaitingTip);
}

void FileList::setPattern(const QString& pattern) {
  pattern_ = pattern;
  // Names read with another pattern would be wrong, not merely old.
  if (!list(path_, pattern_)) names_->clear();
}

QString FileList::pattern() const { return pattern_; }

void FileList::choosePattern(const QString& pattern) {
  pattern_ = pattern;
  names_->clear();
  tips_->forget();
  waiting_tip_.reset();
  path_.clear();
}

bool FileList::setPath(const QString& path) {
  const Result<Text> resolved = drives_.ResolveDirectory(toText(path));
  return resolved.Ok() && setResolvedPath(toQString(*resolved));
}

bool FileList::setResolvedPath(const QString& directory) {
  // Only a refresh or another directory shows files added since the last read.
  if (directory == path_) return true;
  return list(directory, pattern_);
}

QString FileList::path() const { return path_; }

bool FileList::refresh() { return list(path_, pattern_); }

int FileList::count() const { return names_->rowCount(); }

bool FileList::list(const QString& path, const QString& pattern) {
  if (path.isEmpty()) return false;
  auto names = drives_.ListMatchingFiles(toText(path), toText(pattern));
  if (!names.Ok()) return false;
  const int widest = names_->assign(*names, *advances_);
  LetGoElsewhere(std::move(*names));
  // A name listed again may stand for another picture now.
  tips_->forget();
  waiting_tip_.reset();
  fitRowsTo(widest);
  path_ = path;
  return true;
}

void FileList::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // Measured while the list is made, before it has names to show.
  advances_.emplace(font());
  fitRowsToWidestName();
}

bool FileList::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) waiting_tip_.reset();
  if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
  showThumbnail(*static_cast<QHelpEvent*>(event));
  return true;
}

void FileList::showThumbnail(QHelpEvent& event) {
  waiting_tip_.reset();
  const QModelIndex index = indexAt(event.pos());
  const Result<std::string> host_file =
      index.isValid() ? hostPathOf(index) : Failure{FsStatus::NotFound};
  const QByteArray host_path =
      host_file.Ok() ? QByteArray::fromStdString(*host_file) : QByteArray();
  const std::optional<QString> tip = host_file.Ok() ? tips_->tip(host_path) : QString();
  if (!tip) {
    // Shown when read; meanwhile no other name's picture stands here.
    waiting_tip_ = WaitingTip{host_path, event.globalPos(), visualRect(index)};
    QToolTip::hideText();
    return;
  }
  if (tip->isEmpty()) {
    QToolTip::hideText();
    event.ignore();
    return;
  }
  QToolTip::showText(event.globalPos(), *tip, viewport(), visualRect(index));
}

void FileList::showWaitingTip(const QByteArray& host_path) {
  if (!waiting_tip_ || waiting_tip_->host_path != host_path) return;
  const WaitingTip waiting = *std::exchange(waiting_tip_, std::nullopt);
  const std::optional<QString> tip = tips_->tip(host_path);
  if (!tip || tip->isEmpty()) return;
  QToolTip::showText(waiting.global, *tip, viewport(), waiting.rect);
}

Result<std::string> FileList::hostPathOf(const QModelIndex& index) const {
  return drives_.HostPath(JoinDosPath(toText(path_), toText(names_->name(index.row()).toString())));
}

void FileList::fitRowsToWidestName() {
  int widest = 0;
  for (int row = 0; row < count(); ++row)
    widest = std::max(widest, advances_->width(names_->name(row)));
  fitRowsTo(widest);
}

void FileList::fitRowsTo(int widest) {
  // The view sizes every row like its last one, so the last one is made as
  // wide as the widest name: a long name still widens the scrolling area
  // instead of being cut short. The widths are summed from the characters'
  // advances, which never falls short of the drawn width by more than
  // kerning takes away.
  const int rows = count();
  if (rows == 0) return;
  names_->setLastRowSize(QSize());  // measured afresh below
  const QSize own = sizeHintForIndex(names_->index(rows - 1));
  const int own_text = fontMetrics().horizontalAdvance(names_->name(rows - 1).toString());
  names_->setLastRowSize(QSize(own.width() + std::max(0, widest - own_text), own.height()));
}

}  // namespace quillmoor
