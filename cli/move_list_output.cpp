#include "cli/move_list_output.h"

#include "core/host_text.h"
#include "core/shown_name.h"

namespace quillmoor {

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

std::string TerminalLines(std::string_view lines) {
  std::string shown;
  for (size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
    shown += ShownName(lines.substr(0, end));
    shown += '\n';
    lines.remove_prefix(end + 1);
  }
  return shown + ShownName(lines);
}

}  // namespace quillmoor
