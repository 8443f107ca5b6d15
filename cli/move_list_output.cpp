#include "cli/move_list_output.h"

#include "core/host_text.h"
#include "core/shown_name.h"

namespace quillmoor {

std::string HostLine(const MoveLine& line) {
  return ToHostBytes(LineMove(line) + LineReasonText(line)) + '\n';
}

std::string HostLines(const MoveList& lines) {
  std::string bytes;
  for (std::size_t i = 0; i < lines.size(); ++i) bytes += HostLine(lines[i]);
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
