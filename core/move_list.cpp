#include "core/move_list.h"

#include "core/packed_texts.h"
#include "core/status_words.h"

namespace quillmoor {

namespace {

void PutName(std::string& packed, const Text& name) {
  PackNumber(packed, static_cast<std::uint32_t>(name.size()));
  for (const char32_t code : name) PackNumber(packed, code);
}

void TakeName(const std::string& packed, std::size_t& at, Text& name) {
  name.resize(UnpackNumber(packed, at));
  for (char32_t& code : name) code = UnpackNumber(packed, at);
}

// The move a line tells of, at the end of `text`.
void AppendLineMove(const MoveLine& line, Text& text) {
  ForEachLineMovePart(line, [&text](LinePart, std::u32string_view part) { text += part; });
}

void AppendLineText(const MoveLine& line, Text& text) {
  AppendLineMove(line, text);
  text += LineReasonText(line);
  text += U"\r\n";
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
  MoveLine unpacked;
  CopyTo(line, unpacked);
  return unpacked;
}

void MoveList::CopyTo(std::size_t line, MoveLine& unpacked) const {
  std::size_t at = starts_[line];
  unpacked.sub_directory = sub_directories_[UnpackNumber(packed_, at)];
  unpacked.end = static_cast<StepEnd>(packed_[at++]);
  unpacked.status = static_cast<FsStatus>(packed_[at++]);
  TakeName(packed_, at, unpacked.name);
  const bool renamed = packed_[at++] != '\0';
  if (renamed) {
    TakeName(packed_, at, unpacked.moved_name);
  } else {
    unpacked.moved_name = unpacked.name;
  }
}

Text LineMove(const MoveLine& line) {
  // Sized once for either direction's three parts and what joins them, so
  // that a line costs one allocation and no growing.
  Text text;
  text.reserve(line.name.size() + line.moved_name.size() + line.sub_directory.size() + 5);
  AppendLineMove(line, text);
  return text;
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

Text LineText(const MoveLine& line) {
  Text text;
  AppendLineText(line, text);
  return text;
}

Text MoveListText(const MoveList& lines) {
  // Sized before it is filled: a text of 100,000 lines takes some 13 MiB,
  // and grown by doubling it would be held twice at its last step.
  MoveLine line;
  Text line_text;
  std::size_t size = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines.CopyTo(i, line);
    line_text.clear();
    AppendLineText(line, line_text);
    size += line_text.size();
  }
  Text text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines.CopyTo(i, line);
    AppendLineText(line, text);
  }
  return text;
}

bool Stayed(const MoveLine& line) {
  return line.end == StepEnd::NotMoved || line.end == StepEnd::NotPutBack;
}

}  // namespace quillmoor
