/*
 * Writes the lines and the summary of a run or an Undo, as text or as JSON Lines. LinesTo picks
 * the form: JSON goes through JsonLine, text through a HostLineWriter, whose AppendPlainMove
 * handles the plain line in one go and leaves the others to the part-by-part way in Append. The
 * writer carries the last sub-directory and its bytes from line to line, so one writer should
 * serve a whole run. JsonSummary starts the object that JsonGoSummary fills with the counts.
 */
#include "cli/move_list_output.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "cli/english_words.h"
#include "core/host_text.h"
#include "core/shown_name.h"

namespace quillmoor {

namespace {

Text StatusWord(StepEnd end) {
  switch (end) {
    case StepEnd::Moved: return U"moved";
    case StepEnd::WouldMove: return U"would_move";
    case StepEnd::NotMoved: return U"not_moved";
    case StepEnd::PutBack: return U"put_back";
    case StepEnd::NotPutBack: break;
  }
  return U"not_put_back";
}

// Whether two texts hold the same codes, compared as memory: a path of
// some fifty characters costs a few steps instead of fifty.
bool SameCodes(std::u32string_view a, std::u32string_view b) {
  // The empty check keeps memcmp from getting a null pointer, which it does not allow even for
  // zero bytes.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char32_t)) == 0);
}

bool Undoing(const MoveLine& line) {
  return line.end == StepEnd::PutBack || line.end == StepEnd::NotPutBack;
}

}  // namespace

std::string HostLine(const MoveLine& line) {
  std::string bytes;
  HostLineWriter().Append(line, bytes);
  return bytes;
}

const std::string& HostLineWriter::SubDirectoryBytes(std::u32string_view sub_directory) {
  // Both members start empty and so match; they must change together, or a later line would get
  // another folder's path. The returned reference shows the new path after a call with a different
  // one.
  if (!SameCodes(sub_directory, sub_directory_)) {
    sub_directory_ = sub_directory;
    sub_directory_bytes_.clear();
    AppendHostBytes(sub_directory_bytes_, sub_directory);
  }
  return sub_directory_bytes_;
}

bool HostLineWriter::AppendPlainMove(const MoveLine& line, std::string& bytes) {
  if (line.end != StepEnd::Moved && line.end != StepEnd::WouldMove) return false;
  // A name as long as most is narrowed on the stack, in a pass that also
  // finds whether it was plain ASCII.
  constexpr std::size_t kShort = 64;
  const std::u32string_view name = line.moved_name;
  if (name.size() > kShort) return false;
  std::array<char, kShort> narrowed{};
  char32_t bits = 0;
  for (std::size_t k = 0; k < name.size(); ++k) {
    narrowed[k] = static_cast<char>(name[k]);
    // Gathers the bits of all codes, so that one test after the loop finds a code of 0x80 or more:
    // 0x61 and 0xE9 give 0xE9, and the narrowed copy is dropped before bytes is touched.
    bits |= name[k];
  }
  if (bits >= 0x80) return false;
  const std::string& sub_directory = SubDirectoryBytes(line.sub_directory);
  const std::size_t start = bytes.size();
  // The last 1 is for the line feed. The pointer into the text is taken after this step, as resize
  // may move the text.
  bytes.resize(start + name.size() + kMoveArrow.size() + sub_directory.size() + 1);
  char* at = bytes.data() + start;
  at = std::copy_n(narrowed.data(), name.size(), at);
  at = std::copy(kMoveArrow.begin(), kMoveArrow.end(), at);  // plain ASCII
  at = std::copy(sub_directory.begin(), sub_directory.end(), at);
  *at = '\n';
  return true;
}

void HostLineWriter::Append(const MoveLine& line, std::string& bytes) {
  if (AppendPlainMove(line, bytes)) return;
  ForEachLineMovePart(line, [this, &bytes](LinePart kind, std::u32string_view part) {
    if (kind == LinePart::SubDirectory) {
      bytes += SubDirectoryBytes(part);
    } else {
      AppendHostBytes(bytes, part);
    }
  });
  if (Stayed(line)) AppendHostBytes(bytes, LineReasonText(line));
  bytes += '\n';
}

std::string TerminalLines(std::string_view lines) {
  std::string shown;
  // Each line feed is cut out before ShownName runs, which would otherwise show it as a control
  // character. Of "ab", a line feed and "cd", the loop handles "ab" and the last return adds "cd"
  // with no line feed.
  for (size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
    shown += ShownName(lines.substr(0, end));
    shown += '\n';
    lines.remove_prefix(end + 1);
  }
  return shown + ShownName(lines);
}

std::string JsonLine(const MoveLine& line, DriveServices& files) {
  const bool undoing = Undoing(line);
  JsonObject object;
  object.AddText("type", U"line").AddText("status", StatusWord(line.end));
  object.AddText("before", undoing ? line.moved_name : line.name);
  object.AddText("after", undoing ? line.name : line.moved_name);
  object.AddText("sub_directory", line.sub_directory);
  // The sub-directory is always a folder of the chosen directory.
  if (const Result<std::string> sub = files.HostPath(line.sub_directory); sub.Ok()) {
    // For a sub-directory at /srv/pics/CAT this is /srv/pics. A file cat1.jpg moved as CAT1.JPG
    // then goes from /srv/pics/cat1.jpg to /srv/pics/CAT/CAT1.JPG, and an Undo swaps the two.
    const std::string directory = (*sub).substr(0, (*sub).rfind('/'));
    const std::string in_directory = directory + "/" + ToHostBytes(line.name);
    const std::string in_sub = *sub + "/" + ToHostBytes(line.moved_name);
    object.AddHostBytes("from", undoing ? in_sub : in_directory);
    object.AddHostBytes("to", undoing ? in_directory : in_sub);
  }
  object.AddText("reason", ReasonInWords(line));
  return object.Line();
}

MoveLineSink LinesTo(const Output& out, bool json, DriveServices& files) {
  // The sink keeps its own copy of out but only a reference to files, which must outlive it.
  if (json) return [out, &files](const MoveLine& line) { out(JsonLine(line, files)); };
  // One text for every line, so that a line costs no new one.
  return [out, writer = HostLineWriter(), bytes = std::string()](const MoveLine& line) mutable {
    bytes.clear();
    writer.Append(line, bytes);
    out(bytes);
  };
}

JsonObject JsonSummary(const Text& directory, DriveServices& files) {
  JsonObject object;
  object.AddText("type", U"summary").AddText("directory", directory);
  if (const Result<std::string> host = files.HostPath(directory); host.Ok()) {
    object.AddHostBytes("host_directory", *host);
  }
  return object;
}

JsonObject JsonGoSummary(const Text& directory, DriveServices& files, const DirectoryRunEnd& end,
                         bool just_testing, bool interrupted) {
  // The interrupted flag is the caller's to give; end.stopped is not read here.
  const RunCounts& counts = end.counts;
  JsonObject object = JsonSummary(directory, files);
  object.AddFlag("testing", just_testing)
      .AddNumber("moved", counts.moved)
      .AddNumber("folders", counts.folders)
      .AddNumber("not_moved", counts.not_moved)
      .AddNumber("lines", counts.lines)
      .AddFlag("stopped_early", counts.stopped_early)
      .AddFlag("interrupted", interrupted)
      .AddHostBytes("text", GoSummary(counts, just_testing));
  if (end.cannot_undo) object.AddHostBytes("cannot_undo", UndoFaultInWords(*end.cannot_undo));
  return object;
}

}  // namespace quillmoor
