#include "ui/directory_list.h"

#include <optional>

#include <QEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>

#include "core/dos_path.h"
#include "core/drive_services.h"
#include "ui/qt_text.h"

namespace quillmoor {

namespace {

constexpr int kPathRole = Qt::UserRole;       // the entry's full display path
constexpr int kLevelRole = Qt::UserRole + 1;  // its depth below the drive's root

// Draws each entry moved right by its depth, so the list reads as a tree.
class IndentingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem moved = option;
    moved.rect.adjust(indent(option, index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, moved, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(option, index), 0);
  }

 private:
  static int indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
    return index.data(kLevelRole).toInt() * option.fontMetrics.height();
  }
};

// "d: [USB]" and "D:" name a drive; anything else is a path.
bool IsDriveText(const Text& text) {
  return text.size() >= 2 && DriveLetterOf(text) != 0 && text[1] == U':' &&
         (text.size() == 2 || text[2] == U' ');
}

QString Joined(const QString& directory, const QString& name) {
  return toQString(JoinDosPath(toText(directory), toText(name)));
}

}  // namespace

DirectoryList::DirectoryList(DriveServices& drives, QWidget* parent)
    : DirectoryList(drives, toQString(Text{drives.CurrentDrive(), U':'}), parent) {}

DirectoryList::DirectoryList(DriveServices& drives, const QString& directory, QWidget* parent)
    : QListWidget(parent), drives_(drives) {
  setItemDelegate(new IndentingDelegate(this));
  // The style's open and closed folders come in different sizes otherwise.
  const int icon_size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  setIconSize(QSize(icon_size, icon_size));
  // Read with the list, before any directory is opened: the window that
  // holds the list may be waiting then for its directory to be read.
  static_cast<void>(folderIcon(QStyle::SP_DirOpenIcon));
  static_cast<void>(folderIcon(QStyle::SP_DirIcon));
  if (!directory.isEmpty()) setPath(directory);
  connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryList::openItem);
}

QString DirectoryList::path() const { return path_; }

bool DirectoryList::setPath(const QString& path) {
  const Text text = toText(path);
  const Result<Text> resolved =
      IsDriveText(text) ? drives_.CurrentDirectoryOf(text) : drives_.ResolveDirectory(text);
  if (!resolved.Ok()) return false;
  const QString opened = toQString(*resolved);
  if (opened == path_) return true;
  const auto subdirectories = drives_.ListSubdirectories(*resolved);
  if (!subdirectories.Ok()) return false;
  showEntries(opened, *subdirectories);
  path_ = opened;
  emit pathChanged();
  return true;
}

bool DirectoryList::refresh() {
  if (path_.isEmpty()) return false;
  const auto subdirectories = drives_.ListSubdirectories(toText(path_));
  if (!subdirectories.Ok()) return false;
  showEntries(path_, *subdirectories);
  return true;
}

void DirectoryList::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QListWidget::keyPressEvent(event);
    return;
  }
  event->accept();  // Enter opens the entry and goes no further
  if (currentItem() != nullptr) openItem(currentItem());
}

void DirectoryList::changeEvent(QEvent* event) {
  QListWidget::changeEvent(event);
  if (event->type() != QEvent::StyleChange) return;
  open_icon_ = QIcon();
  closed_icon_ = QIcon();
}

void DirectoryList::openItem(QListWidgetItem* item) {
  // Copied first: opening another directory deletes the item.
  const QString path = item->data(kPathRole).toString();
  setPath(path);
}

const QIcon& DirectoryList::folderIcon(QStyle::StandardPixmap icon) {
  // The style reads its icons from pictures, which costs far more than the
  // entries themselves: each is read once, and again only for another style.
  QIcon& kept = icon == QStyle::SP_DirOpenIcon ? open_icon_ : closed_icon_;
  if (kept.isNull()) kept = style()->standardIcon(icon);
  return kept;
}

void DirectoryList::showEntries(const QString& path, const std::vector<Text>& subdirectories) {
  const auto add = [this](QStyle::StandardPixmap icon, const QString& name,
                          const QString& full_path, int level) {
    auto* item = new QListWidgetItem(folderIcon(icon), name, this);
    item->setData(kPathRole, full_path);
    item->setData(kLevelRole, level);
    return item;
  };

  clear();
  // "C:\PICS\2020" is the root "C:\", then PICS, then 2020, the open one.
  const QStringList names = path.split(u'\\', Qt::SkipEmptyParts);
  QString chain = names.front() + u'\\';
  QListWidgetItem* open_item = add(QStyle::SP_DirOpenIcon, chain, chain, 0);
  for (qsizetype i = 1; i < names.size(); ++i) {
    chain = Joined(chain, names[i]);
    open_item = add(QStyle::SP_DirOpenIcon, names[i], chain, static_cast<int>(i));
  }
  const int below = static_cast<int>(names.size());
  for (const Text& name : subdirectories) {
    const QString shown = toQString(name);
    add(QStyle::SP_DirIcon, shown, Joined(path, shown), below);
  }
  // Where the desktop around the program finds the open directory.
  if (const QString host = hostPathText(drives_.HostPath(toText(path))); !host.isEmpty()) {
    open_item->setToolTip(host);
  }
  setCurrentItem(open_item);
}

}  // namespace quillmoor
