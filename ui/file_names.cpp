#include "ui/file_names.h"

#include <algorithm>

#include "ui/character_advances.h"
#include "ui/qt_text.h"

namespace quillmoor {

int FileNames::assign(const std::vector<Text>& names, CharacterAdvances& advances) {
  beginResetModel();
  ends_.clear();
  ends_.reserve(names.size());
  // The text is made once, a unit for each character, and written name by
  // name in one pass over its characters that adds up their advances too.
  // Only a name with a character beyond the first 256, or one not measured
  // yet, is gone over again: written again, longer, when a character takes
  // two units, and measured unit by unit.
  qsizetype room = 0;
  for (const Text& name : names) room += static_cast<qsizetype>(name.size());
  packed_.resize(room);
  char16_t* text = reinterpret_cast<char16_t*>(packed_.data());
  qsizetype end = 0;
  int widest = 0;
  for (const Text& name : names) {
    const qsizetype begin = end;
    char32_t any_beyond_latin = 0;
    int any_unmeasured = 0;
    int width = 0;
    for (const char32_t c : name) {
      const int advance = advances.knownLatin(static_cast<char16_t>(c & 0xFF));
      text[end++] = static_cast<char16_t>(c);
      width += advance;
      any_beyond_latin |= c;
      any_unmeasured |= advance;
    }
    if (any_beyond_latin > 0xFF || any_unmeasured < 0) {
      if (any_beyond_latin > 0xFFFF) {
        room += utf16Length(name) - static_cast<qsizetype>(name.size());
        if (room > packed_.size()) {
          packed_.resize(room);
          text = reinterpret_cast<char16_t*>(packed_.data());
        }
        end = writeUtf16(name, text + begin) - text;
      }
      width = advances.width(QStringView(text + begin, end - begin));
    }
    widest = std::max(widest, width);
    ends_.push_back(end);
  }
  last_row_size_ = QSize();
  endResetModel();
  return widest;
}

void FileNames::clear() {
  beginResetModel();
  ends_.clear();
  packed_.clear();
  last_row_size_ = QSize();
  endResetModel();
}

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
