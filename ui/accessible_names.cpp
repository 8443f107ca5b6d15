#include "ui/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

#include "ui/accessible_move_list.h"
#include "ui/drive_combo.h"
#include "ui/move_list_box.h"

namespace quillmoor {

namespace {

// The drive list as a screen reader meets it: a drop-down list named for
// what it is ("Drive"), whose value is the drive it shows ("c: [root]"),
// and which opens its list on request.
class AccessibleDriveList : public QAccessibleWidget {
 public:
  explicit AccessibleDriveList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    const auto* list = static_cast<const QComboBox*>(widget());
    switch (kind) {
      case QAccessible::Name:
        return list->accessibleName().isEmpty() ? list->currentText() : list->accessibleName();
      case QAccessible::Value: return list->currentText();
      default: return QAccessibleWidget::text(kind);
    }
  }

  [[nodiscard]] QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      static_cast<QComboBox*>(widget())->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

// The summary of a GO or an Undo is a notice: a screen reader says a
// notification as it appears, where it would pass over a plain label. Its
// name and description are the label's own.
class AccessibleSummary : public QAccessibleWidget {
 public:
  explicit AccessibleSummary(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
};

QAccessibleInterface* windowInterface(const QString& /*class_name*/, QObject* object) {
  if (auto* list = qobject_cast<DriveCombo*>(object)) return new AccessibleDriveList(list);
  if (auto* box = qobject_cast<MoveListBox*>(object)) return new AccessibleMoveList(box);
  auto* label = qobject_cast<QLabel*>(object);
  if (label != nullptr && label->objectName() == QLatin1String("summaryLabel")) {
    return new AccessibleSummary(label);
  }
  return nullptr;
}

}  // namespace

void installAccessibleNames() {
  // Installed more than once, it would be asked more than once; the last one
  // installed is asked first, before Qt's own.
  static const bool installed = [] {
    QAccessible::installFactory(windowInterface);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace quillmoor
