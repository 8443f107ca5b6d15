#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <QString>
#include <QStringView>
#include <vector>

#include "core/text.h"

namespace quillmoor {

class CharacterAdvances;

/// The names a file list shows, in their order, kept end to end in one text
/// with where each ends: a directory of 100,000 names costs a few blocks of
/// memory, not an object per name, and a row's text is made only when the
/// view asks for it. Rows are selectable, never edited.
class FileNames : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  /// Replaces every name with `names`, in that order; the widest name's
  /// width, its characters' advances added up, found in the same pass.
  int assign(const std::vector<Text>& names, CharacterAdvances& advances);
  /// Leaves no names.
  void clear();

  /// The name in `row`, which must exist; valid until the names change.
  [[nodiscard]] QStringView name(int row) const;

  /// The size the last row asks for; an invalid size asks for none.
  void setLastRowSize(QSize size);

  /// As the list model's own, without asking rowCount and columnCount for
  /// each of the rows that the view lays out.
  [[nodiscard]] QModelIndex index(int row, int column = 0,
                                  const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QString packed_;
  std::vector<qsizetype> ends_;
  QSize last_row_size_;
};

}  // namespace quillmoor
