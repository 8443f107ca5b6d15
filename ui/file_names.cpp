#include "ui/file_names.h"

#include "ui/qt_text.h"

namespace quillmoor {

void FileNames::assign(const std::vector<Text>& names) {
  beginResetModel();
  ends_.clear();
  ends_.reserve(names.size());
  // The text is made once, a unit for each character, and written name by
  // name in one pass over its characters; only a name with a character
  // beyond the first plane, which takes two units, is written again, longer.
  qsizetype room = 0;
  for (const Text& name : names) room += static_cast<qsizetype>(name.size());
  packed_.resize(room);
  char16_t* text = reinterpret_cast<char16_t*>(packed_.data());
  qsizetype end = 0;
  for (const Text& name : names) {
    const qsizetype begin = end;
    bool one_unit_each = true;
    for (const char32_t c : name) {
      one_unit_each = c <= 0xFFFF;
      if (!one_unit_each) break;
      text[end++] = static_cast<char16_t>(c);
    }
    if (!one_unit_each) {
      room += utf16Length(name) - static_cast<qsizetype>(name.size());
      if (room > packed_.size()) {
        packed_.resize(room);
        text = reinterpret_cast<char16_t*>(packed_.data());
      }
      end = writeUtf16(name, text + begin) - text;
    }
    ends_.push_back(end);
  }
  last_row_size_ = QSize();
  endResetModel();
}

void FileNames::clear() { assign({}); }

QStringView FileNames::name(int row) const {
  const auto at = static_cast<std::size_t>(row);
  const qsizetype begin = at == 0 ? 0 : ends_[at - 1];
  return QStringView(packed_).sliced(begin, ends_[at] - begin);
}

void FileNames::setLastRowSize(QSize size) {
  last_row_size_ = size;
  const int rows = rowCount();
  if (rows > 0) emit dataChanged(index(rows - 1), index(rows - 1), {Qt::SizeHintRole});
}

QModelIndex FileNames::index(int row, int column, const QModelIndex& parent) const {
  const bool inside =
      row >= 0 && static_cast<std::size_t>(row) < ends_.size() && column == 0 && !parent.isValid();
  return inside ? createIndex(row, column) : QModelIndex();
}

int FileNames::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(ends_.size());
}

QVariant FileNames::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return name(index.row()).toString();
  if (role == Qt::SizeHintRole && index.row() == rowCount() - 1 && last_row_size_.isValid()) {
    return last_row_size_;
  }
  return {};
}

Qt::ItemFlags FileNames::flags(const QModelIndex& index) const {
  // The flags a plain list entry has; outside the rows, as a plain list
  // answers there too.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

}  // namespace quillmoor
