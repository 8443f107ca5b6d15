#include "ui/file_names.h"

#include <algorithm>
#include <vector>

#include "ui/character_advances.h"
#include "ui/pieces_at_once.h"
#include "ui/qt_text.h"

namespace quillmoor {

namespace {

// Fewer names are packed at once by this thread alone: a piece of the work
// costs a thread more than it saves below that many.
constexpr std::size_t kNamesInAPiece = 20000;
constexpr std::size_t kMostPieces = 4;

constexpr std::size_t kNoName = static_cast<std::size_t>(-1);

// What packing a run of names found.
struct PackedRun {
  int widest = 0;                       // of the names measured already
  std::vector<std::size_t> to_measure;  // names of other characters
  std::size_t stopped = kNoName;        // the name that takes more room
};

void Take(PackedRun& into, const PackedRun& run) {
  into.widest = std::max(into.widest, run.widest);
  into.to_measure.insert(into.to_measure.end(), run.to_measure.begin(), run.to_measure.end());
}

// Writes names `first` to `last` from unit `at` of `text` on, a unit for each
// character, with where each ends, and adds up the advances of their
// characters in the same pass; a name with a character whose advance is not
// at hand is left to measure. Stops at a name with a character beyond the
// first plane, which takes two units: the room is one a character.
PackedRun PackRun(const std::vector<Text>& names, std::size_t first, std::size_t last, qsizetype at,
                  char16_t* text, qsizetype* ends, const CharacterAdvances& advances) {
  PackedRun run;
  for (std::size_t row = first; row < last; ++row) {
    char32_t any_beyond_latin = 0;
    int any_unmeasured = 0;
    int width = 0;
    for (const char32_t c : names[row]) {
      const int advance = advances.knownLatin(static_cast<char16_t>(c & 0xFF));
      text[at++] = static_cast<char16_t>(c);
      width += advance;
      any_beyond_latin |= c;
      any_unmeasured |= advance;
    }
    if (any_beyond_latin > 0xFFFF) {
      run.stopped = row;
      return run;
    }
    ends[row] = at;
    if (any_beyond_latin > 0xFF || any_unmeasured < 0) {
      run.to_measure.push_back(row);
    } else {
      run.widest = std::max(run.widest, width);
    }
  }
  return run;
}

}  // namespace

int FileNames::assign(const std::vector<Text>& names, CharacterAdvances& advances) {
  beginResetModel();
  // The text is made once, a unit for each character, and written in a few
  // pieces at once, each name in one pass over its characters that adds up
  // their advances too. From a name whose characters take more units on,
  // the rest is written here, name by name.
  const std::size_t count = names.size();
  const std::size_t pieces = std::clamp<std::size_t>(count / kNamesInAPiece, 1, kMostPieces);
  std::vector<std::size_t> firsts;
  std::vector<qsizetype> starts;
  qsizetype room = 0;
  for (std::size_t row = 0; row < count; ++row) {
    if (row == count * firsts.size() / pieces) {
      firsts.push_back(row);
      starts.push_back(room);
    }
    room += static_cast<qsizetype>(names[row].size());
  }
  firsts.push_back(count);
  packed_.resize(room);
  ends_.resize(count);
  char16_t* text = reinterpret_cast<char16_t*>(packed_.data());
  std::vector<PackedRun> runs(firsts.size() - 1);
  RunPiecesAtOnce(static_cast<int>(runs.size()), [&](int piece) {
    const auto at = static_cast<std::size_t>(piece);
    runs[at] = PackRun(names, firsts[at], firsts[at + 1], starts[at], text, ends_.data(), advances);
  });
  PackedRun packed;
  std::size_t row = kNoName;
  for (const PackedRun& run : runs) {
    Take(packed, run);
    row = run.stopped;
    if (row != kNoName) break;
  }
  while (row != kNoName) {
    const Text& name = names[row];
    room += utf16Length(name) - static_cast<qsizetype>(name.size());
    packed_.resize(room);
    text = reinterpret_cast<char16_t*>(packed_.data());
    const qsizetype at = row == 0 ? 0 : ends_[row - 1];
    ends_[row] = writeUtf16(name, text + at) - text;
    packed.to_measure.push_back(row);
    const PackedRun rest = PackRun(names, row + 1, count, ends_[row], text, ends_.data(), advances);
    Take(packed, rest);
    row = rest.stopped;
  }
  for (const std::size_t measured : packed.to_measure) {
    packed.widest = std::max(packed.widest, advances.width(name(static_cast<int>(measured))));
  }
  last_row_size_ = QSize();
  endResetModel();
  return packed.widest;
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
