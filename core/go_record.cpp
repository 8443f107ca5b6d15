/*
 * Writes a run's plan and progress as lines of tab-separated fields, and reads such lines back
 * into a GoRecord. The writers only produce text: the plan comes first, then lines that refer to
 * directories and moves by their place, counted from 0. GoRecordReader is a state machine: Take
 * gets the lines in order and advances step_ from the version line through time, directory and
 * plan to progress, and End then hands out the record. The plan's last line sizes the flags that
 * progress lines set, so it must come before them.
 */
#include "core/go_record.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/dos_path.h"
#include "core/entry_path.h"
#include "core/host_text.h"

namespace quillmoor {

namespace {

constexpr std::string_view kMagic = "quillmoor-go-record";
constexpr std::string_view kVersion = "1";

// Whether a host byte is written "\xHH" in a field: "\", tabs, line ends
// and other control bytes, so that a field never holds a separator.
bool NeedsEscape(char c) {
  // Every name of a plan passes here: a table, not three tests a byte.
  static constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (std::size_t byte = 0; byte < escaped.size(); ++byte) {
      // Bytes from 0x80 on are written as they stand, so names outside ASCII stay readable. The
      // backslash is escaped because it begins an escape.
      escaped[byte] = byte < 0x20 || byte == 0x7F || byte == '\\';
    }
    return escaped;
  }();
  // char may be signed; without the cast a byte from 0x80 on would give an index outside the
  // table.
  return kEscaped[static_cast<unsigned char>(c)];
}

// Appends the host bytes `bytes` to `out` as a field.
void AppendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    if (NeedsEscape(c)) {
      const auto byte = static_cast<unsigned char>(c);
      out += "\\x";
      // The high half comes first: a tab, 0x09, becomes the four characters \x09.
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
}

std::string Escaped(std::string_view bytes) {
  std::string escaped;
  escaped.reserve(bytes.size());
  AppendEscaped(escaped, bytes);
  return escaped;
}

// Escapes the host bytes of `out` from `start` on as a field: they are
// written straight into `out`, and only a name that holds a byte to escape
// is written again.
void EscapeFrom(std::string& out, std::size_t start) {
  const char* const begin = out.data() + start;
  const char* const end = out.data() + out.size();
  if (std::find_if(begin, end, [](char c) { return NeedsEscape(c); }) == end) return;
  // The bytes are copied before the cut, since AppendEscaped writes over the place they came from.
  const std::string bytes = out.substr(start);
  out.resize(start);
  AppendEscaped(out, bytes);
}

// Appends `text` to `out` as a field.
void AppendField(std::string& out, const Text& text) {
  const std::size_t start = out.size();
  AppendHostBytes(out, text);
  EscapeFrom(out, start);
}

// Appends the text at `place` of `texts` to `out` as a field.
void AppendField(std::string& out, const PackedTexts& texts, std::size_t place) {
  const std::size_t start = out.size();
  texts.AppendHostBytesOf(place, out);
  EscapeFrom(out, start);
}

void AppendNumber(std::string& out, std::size_t number) {
  // A 64-bit number has at most 20 digits, so to_chars always has room and its error needs no
  // look.
  char digits[24];
  const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number);
  out.append(std::begin(digits), end);
}

// Appends "SUB<TAB>NAME<TAB>NEW NAME" of `move` to `out`.
void AppendMoveFields(std::string& out, const PlannedMove& move) {
  AppendNumber(out, move.sub_directory);
  out += '\t';
  AppendField(out, move.name);
  out += '\t';
  AppendField(out, move.new_name);
}

// Undoes AppendEscaped. Fails for a backslash that does not begin a whole \xHH; the hex digits may
// be of either letter case.
std::optional<std::string> Unescaped(std::string_view field) {
  std::string bytes;
  bytes.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      bytes += field[i];
      continue;
    }
    unsigned value = 0;
    // The last digit stands at i + 3 and must lie within the field: "\x4" has size 3 and fails,
    // "\x41" has size 4 and gives "A".
    if (i + 3 >= field.size() || field[i + 1] != 'x') return std::nullopt;
    const auto [end, error] =
        std::from_chars(field.data() + i + 2, field.data() + i + 4, value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "\x4G" reads as 4
    // with `end` one short; only the check of `end` refuses it.
    if (error != std::errc() || end != field.data() + i + 4) return std::nullopt;
    bytes += static_cast<char>(value);
    i += 3;
  }
  return bytes;
}

// Splits at each tab and keeps empty fields: "a<TAB><TAB>b" gives three. Even an empty line gives
// one field, so callers may read fields[0] unchecked.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    // For the last field `tab` is npos, and the huge count that results is cut by substr to the
    // rest of the line.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

std::optional<std::size_t> Number(std::string_view field) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be digits without a leading zero, so each number has just one spelling:
  // "0" and "12" pass, while "", "007" and "12a" fail.
  if (error != std::errc() || end != field.data() + field.size() || field.empty() ||
      (field.size() > 1 && field[0] == '0')) {
    return std::nullopt;
  }
  return value;
}

// A name the GO could have listed or made: one plain, visible name.
std::optional<Text> PlainName(std::string_view field) {
  const std::optional<std::string> bytes = Unescaped(field);
  if (!bytes) return std::nullopt;
  Text name = FromHostBytes(*bytes);
  // Judged after unescaping, so a separator written as \x2F is refused just like a plain one.
  if (!IsListedName(name)) return std::nullopt;
  return name;
}

// An absolute host folder that steps nowhere: no ".", "..", or empty names.
std::optional<std::string> HostFolder(std::string_view field) {
  std::optional<std::string> bytes = Unescaped(field);
  if (!bytes || bytes->empty() || bytes->front() != '/') return std::nullopt;
  // The root is let through here because the loop would find an empty name after its slash.
  if (*bytes != "/") {
    // `start` may equal the size, so that a slash at the end is noticed: in "/a/" the second round
    // starts at 3 and finds an empty name.
    for (std::size_t start = 1; start <= bytes->size();) {
      std::size_t slash = bytes->find('/', start);
      if (slash == std::string::npos) slash = bytes->size();
      const std::string_view name = std::string_view(*bytes).substr(start, slash - start);
      if (name.empty() || name == "." || name == "..") return std::nullopt;
      start = slash + 1;
    }
  }
  return bytes;
}

}  // namespace

int GoRecord::FilesMoved() const {
  // A move counts unless it is marked failed; PlanEnd and an extra line both start it unmarked.
  return static_cast<int>(std::count(failed.begin(), failed.end(), false));
}

std::vector<std::size_t> GoRecord::MovesToPutBack() const {
  // A list closed by a "partly" line takes the place of the failed flags. When it is empty,
  // nothing is left to put back.
  if (stayed) return *stayed;
  std::vector<std::size_t> moves;
  for (std::size_t i = 0; i < failed.size(); ++i) {
    if (!failed[i]) moves.push_back(i);
  }
  return moves;
}

// Hands the lines to `put` in the order the reader demands: head, folders, moves, counts. The view
// passed to `put` holds only during that call, as the next line reuses the text.
void WriteGoRecordPlan(const std::string& time, const std::string& directory, const RunPlan& plan,
                       const std::function<void(std::string_view)>& put) {
  put(std::string(kMagic) + '\t' + std::string(kVersion) + '\n');
  put("time\t" + Escaped(time) + '\n');
  put("directory\t" + Escaped(directory) + '\n');
  // Each line is made in the same text, so that a plan of 100,000 moves
  // costs no new text for each.
  std::string line;
  for (const Text& sub_directory : plan.sub_directories) {
    line.assign("folder\t");
    AppendField(line, sub_directory);
    line += '\n';
    put(line);
  }
  // Each move's names go from the plan's packed bytes to the line.
  const PlannedMoves& moves = plan.moves;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    line.assign("move\t");
    AppendNumber(line, moves.SubDirectoryOf(i));
    line += '\t';
    AppendField(line, moves.Names(), i);
    line += '\t';
    AppendField(line, moves.NewNames(), i);
    line += '\n';
    put(line);
  }
  // The counts close the plan, so the reader can tell a whole plan from one cut short. Two folders
  // and three moves give "plan<TAB>2<TAB>3".
  put("plan\t" + std::to_string(plan.sub_directories.size()) + '\t' +
      std::to_string(plan.moves.size()) + '\n');
}

std::string GoRecordPlanText(const std::string& time, const std::string& directory,
                             const RunPlan& plan) {
  std::string text;
  WriteGoRecordPlan(time, directory, plan, [&text](std::string_view piece) { text += piece; });
  return text;
}

// Belongs before the directory is made, with MadeLine after it: a record that ends on this line
// counts the directory as made.
std::string MakingLine(std::size_t sub_directory) {
  return "making\t" + std::to_string(sub_directory) + '\n';
}

std::string MadeLine(std::size_t sub_directory) {
  return "made\t" + std::to_string(sub_directory) + '\n';
}

// Carries names instead of a place, because the move is not in the plan; the reader gives it the
// next free place.
std::string ExtraLine(const PlannedMove& move) {
  std::string line = "extra\t";
  AppendMoveFields(line, move);
  return line += '\n';
}

std::string FailedLine(std::size_t move) { return "failed\t" + std::to_string(move) + '\n'; }

// The closing count makes the list valid: {2, 5} gives "stayed" lines for 2 and 5, then
// "partly<TAB>2". Without that last line the reader ignores the places.
std::string StayedLines(const std::vector<std::size_t>& stayed) {
  std::string text;
  for (const std::size_t move : stayed) text += "stayed\t" + std::to_string(move) + '\n';
  return text + "partly\t" + std::to_string(stayed.size()) + '\n';
}

GoRecordReader::GoRecordReader(Text& why) : why_(why) {}

bool GoRecordReader::Take(std::string_view line) {
  const std::vector<std::string_view> fields = Fields(line);
  switch (step_) {
    case Step::Version:
      if (fields.size() != 2 || fields[0] != kMagic) return Fail(U"not a record");
      if (fields[1] != kVersion) return Fail(U"a record of an unknown version");
      step_ = Step::Time;
      return true;
    case Step::Time:
      // Kept as a copy, since the fields are views into `line`, which the caller may reuse. Head
      // judges it together with the directory line.
      time_line_ = std::string(line);
      step_ = Step::Directory;
      return true;
    case Step::Directory: return Head(Fields(time_line_), fields);
    case Step::Plan: return PlanLine(fields);
    case Step::Progress:
      // Cleared before the line is read, so that making_ outlives only a "making" line that is the
      // record's last.
      making_.reset();
      return Progress(fields) || Fail(U"a corrupt line after the plan");
    case Step::Bad: break;
  }
  return false;
}

std::optional<GoRecord> GoRecordReader::End() {
  switch (step_) {
    case Step::Version: why_ = U"not a record"; return std::nullopt;
    case Step::Time:
    case Step::Directory:
    case Step::Plan: why_ = U"cut off within its plan"; return std::nullopt;
    case Step::Bad: return std::nullopt;
    case Step::Progress: break;
  }
  // The record broke off between the two lines of one directory, which may exist by now, so it
  // counts as made.
  if (making_) record_.made[*making_] = true;
  // The record is moved out, so End can be called usefully only once.
  return std::move(record_);
}

// Returns false so that a caller can refuse a line in one statement; from then on Take refuses
// every line.
bool GoRecordReader::Fail(const Text& why) {
  why_ = why;
  step_ = Step::Bad;
  return false;
}

bool GoRecordReader::Head(const std::vector<std::string_view>& time,
                          const std::vector<std::string_view>& directory) {
  std::optional<std::string> folder;
  if (time.size() != 2 || time[0] != "time" || directory.size() != 2 ||
      directory[0] != "directory" || !(folder = HostFolder(directory[1]))) {
    return Fail(U"a corrupt head");
  }
  record_.time = std::string(time[1]);
  record_.directory = *folder;
  step_ = Step::Plan;
  return true;
}

bool GoRecordReader::PlanLine(const std::vector<std::string_view>& fields) {
  const std::string_view kind = fields[0];
  if (kind == "plan") return PlanEnd(fields);
  std::optional<Text> name;
  // Folders must all come before the first move, whose directory number is checked against those
  // read so far.
  if (kind == "folder" && fields.size() == 2 && (name = PlainName(fields[1])) &&
      record_.moves.empty()) {
    record_.sub_directories.push_back(*name);
    return true;
  }
  if (kind == "move" && Move(fields)) return true;
  return Fail(U"a corrupt line in its plan");
}

bool GoRecordReader::PlanEnd(const std::vector<std::string_view>& fields) {
  // Number gives nullopt for an unreadable field, which equals no count, so that case fails here
  // too.
  if (fields.size() != 3 || Number(fields[1]) != record_.sub_directories.size() ||
      Number(fields[2]) != record_.moves.size()) {
    return Fail(U"a plan that does not add up");
  }
  // Fixed before any extra move is added: places below `planned` are the plan's, those from it on
  // are extras.
  record_.planned = record_.moves.size();
  record_.made.assign(record_.sub_directories.size(), false);
  record_.failed.assign(record_.moves.size(), false);
  step_ = Step::Progress;
  return true;
}

// Serves "move" and "extra" lines alike, leaving the kind to the caller. Everything is checked
// before Add, so a refused line changes nothing.
bool GoRecordReader::Move(const std::vector<std::string_view>& fields) {
  if (fields.size() != 4) return false;
  const std::optional<std::size_t> sub_directory = Number(fields[1]);
  std::optional<Text> name = PlainName(fields[2]);
  std::optional<Text> new_name = PlainName(fields[3]);
  if (!sub_directory || *sub_directory >= record_.sub_directories.size() || !name || !new_name) {
    return false;
  }
  record_.moves.Add(*sub_directory, *name, *new_name);
  return true;
}

bool GoRecordReader::Progress(const std::vector<std::string_view>& fields) {
  const std::string_view kind = fields[0];
  // The assignment both sets the flag and yields the true that accepts the line.
  if (fields.size() == 1 && kind == "done") return record_.done = true;
  if (fields.size() == 1 && kind == "undone") return record_.undone = true;
  if (kind == "extra") {
    if (!Move(fields)) return false;
    // Keeps `failed` as long as `moves`, so that a later "failed" line can name the extra move.
    record_.failed.push_back(false);
    return true;
  }
  if (fields.size() != 2) return false;
  const std::optional<std::size_t> number = Number(fields[1]);
  if (!number) return false;
  if (kind == "made" && *number < record_.made.size()) return record_.made[*number] = true;
  if (kind == "making" && *number < record_.made.size()) {
    making_ = *number;
    return true;
  }
  if (kind == "failed" && *number < record_.failed.size()) return record_.failed[*number] = true;
  if (kind == "stayed" && *number < record_.moves.size()) {
    // Gathered aside until a "partly" line confirms the count, so a list cut short never reaches
    // the record.
    stayed_.push_back(*number);
    return true;
  }
  if (kind == "partly" && *number == stayed_.size()) {
    record_.stayed = std::move(stayed_);
    // A moved-from vector has no promised content; clearing it lets a further list start empty and
    // replace this one.
    stayed_.clear();
    return true;
  }
  return false;
}

std::optional<GoRecord> ParseGoRecord(std::string_view bytes, Text& why) {
  GoRecordReader reader(why);
  // A last line without its line end is left out.
  for (std::size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
    // The first refused line ends the reading, with the reason already in `why`.
    if (!reader.Take(bytes.substr(0, end))) return std::nullopt;
    bytes.remove_prefix(end + 1);
  }
  return reader.End();
}

}  // namespace quillmoor
