#include "core/move_list.h"

#include "core/dos_path.h"
#include "core/packed_texts.h"
#include "core/status_words.h"

namespace quillmoor {

namespace {

void PutName(std::string& packed, const Text& name) {
  PackNumber(packed, static_cast<std::uint32_t>(name.size()));
  for (const char32_t code : name) PackNumber(packed, code);
}

Text TakeName(const std::string& packed, std::size_t& at, std::uint32_t size) {
  Text name(size, U'\0');
  for (char32_t& code : name) code = UnpackNumber(packed, at);
  return name;
}

}  // namespace

void MoveList::Add(const MoveLine& line) {
  starts_.push_back(packed_.size());
  // Lines come sub-directory by sub-directory: most find theirs at the end.
  std::size_t number = sub_directories_.size();
  if (!sub_directories_.empty() && sub_directories_.back() == line.sub_directory) {
    number = sub_directories_.size() - 1;
  } else if (const auto known = sub_directory_numbers_.find(line.sub_directory);
             known != sub_directory_numbers_.end()) {
    number = known->second;
  } else {
    sub_directories_.push_back(line.sub_directory);
    sub_directory_numbers_.emplace(line.sub_directory, number);
  }
  PackNumber(packed_, static_cast<std::uint32_t>(number));
  packed_ += static_cast<char>(line.end);
  packed_ += static_cast<char>(line.status);
  PutName(packed_, line.name);
  // A name the move keeps as it was is written once.
  if (line.moved_name == line.name) {
    packed_ += '\0';
  } else {
    packed_ += '\1';
    PutName(packed_, line.moved_name);
  }
}

MoveLine MoveList::operator[](std::size_t line) const {
  std::size_t at = starts_[line];
  MoveLine unpacked;
  unpacked.sub_directory = sub_directories_[UnpackNumber(packed_, at)];
  unpacked.end = static_cast<StepEnd>(packed_[at++]);
  unpacked.status = static_cast<FsStatus>(packed_[at++]);
  unpacked.name = TakeName(packed_, at, UnpackNumber(packed_, at));
  const bool renamed = packed_[at++] != '\0';
  unpacked.moved_name = renamed ? TakeName(packed_, at, UnpackNumber(packed_, at)) : unpacked.name;
  return unpacked;
}

Text LineMove(const MoveLine& line) {
  switch (line.end) {
    case StepEnd::PutBack:
    case StepEnd::NotPutBack:
      return line.name + U"<-- " + JoinDosPath(line.sub_directory, line.moved_name);
    case StepEnd::Moved:
    case StepEnd::WouldMove:
    case StepEnd::NotMoved: break;
  }
  return line.moved_name + U"--> " + line.sub_directory;
}

Text ReasonInWords(const MoveLine& line) {
  switch (line.end) {
    case StepEnd::NotMoved: return StatusInWords(line.status);
    case StepEnd::NotPutBack: return NotPutBackInWords(line.status);
    case StepEnd::Moved:
    case StepEnd::WouldMove:
    case StepEnd::PutBack: break;
  }
  return Text();
}

Text LineReasonText(const MoveLine& line) {
  switch (line.end) {
    case StepEnd::NotMoved: return U" (not moved: " + ReasonInWords(line) + U")";
    case StepEnd::NotPutBack: return U" (not put back: " + ReasonInWords(line) + U")";
    case StepEnd::Moved:
    case StepEnd::WouldMove:
    case StepEnd::PutBack: break;
  }
  return Text();
}

Text LineText(const MoveLine& line) { return LineMove(line) + LineReasonText(line) + U"\r\n"; }

Text MoveListText(const MoveList& lines) {
  Text text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += LineText(lines[i]);
  return text;
}

bool Stayed(const MoveLine& line) {
  return line.end == StepEnd::NotMoved || line.end == StepEnd::NotPutBack;
}

}  // namespace quillmoor
