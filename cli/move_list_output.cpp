#include "cli/move_list_output.h"

#include "core/host_text.h"

namespace quillmoor {

namespace {

std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

const char* const kStoppedEarly = ", stopped early: the drive cannot be reached";

std::string Summary(const RunCounts& counts, bool just_testing) {
  const std::string folders = Counted(counts.folders, "folder", "folders");
  if (just_testing)
    return "testing: " + std::to_string(counts.moved) + " would move into " + folders;
  std::string summary = std::to_string(counts.moved) + " moved into " + folders;
  if (counts.not_moved > 0) summary += ", " + std::to_string(counts.not_moved) + " not moved";
  if (counts.stopped_early) summary += kStoppedEarly;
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
