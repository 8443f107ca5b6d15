#include "cli/move_list_output.h"

#include <string_view>
#include <unordered_set>

#include "core/host_text.h"

namespace quillmoor {

namespace {

constexpr std::u32string_view kArrow = U"--> ";
constexpr std::u32string_view kNotMoved = U" (not moved: ";
constexpr std::u32string_view kLineEnd = U"\r\n";

std::string Counted(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

MoveCounts CountMoves(const Text& move_list) {
  MoveCounts counts;
  std::unordered_set<std::u32string_view> folders;
  const std::u32string_view all(move_list);
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find(kLineEnd, start);
    if (end == std::u32string_view::npos) end = all.size();
    const std::u32string_view line = all.substr(start, end - start);
    start = end + kLineEnd.size();
    // Neither a name nor a directory can hold '>' or ':', so the arrow and the
    // mark are found only where the run put them.
    const size_t arrow = line.find(kArrow);
    if (arrow == std::u32string_view::npos) continue;
    const size_t mark = line.find(kNotMoved, arrow);
    if (mark != std::u32string_view::npos) {
      ++counts.not_moved;
      continue;
    }
    ++counts.moved;
    folders.insert(line.substr(arrow + kArrow.size()));
  }
  counts.folders = static_cast<long>(folders.size());
  return counts;
}

std::string Summary(const MoveCounts& counts, bool just_testing) {
  const std::string folders = Counted(counts.folders, "folder", "folders");
  if (just_testing)
    return "testing: " + std::to_string(counts.moved) + " would move into " + folders;
  std::string summary = std::to_string(counts.moved) + " moved into " + folders;
  if (counts.not_moved > 0) summary += ", " + std::to_string(counts.not_moved) + " not moved";
  return summary;
}

std::string HostLines(const Text& move_list) {
  std::string bytes = ToHostBytes(move_list);
  // Every line ends in a carriage return and a line feed; dropping each
  // carriage return that a line feed follows leaves the rest untouched.
  size_t kept = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    bytes[kept++] = bytes[i];
  }
  bytes.resize(kept);
  return bytes;
}

}  // namespace quillmoor
