#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cli/directory_run.h"
#include "cli/json_object.h"
#include "core/drive_services.h"
#include "core/move_list.h"
#include "core/text.h"

namespace quillmoor {

/// Standard output: each piece written out at once.
using Output = std::function<void(const std::string& bytes)>;

/// A line of the move list as host bytes, ended by a line feed alone as a
/// shell's tools expect.
[[nodiscard]] std::string HostLine(const MoveLine& line);

/// Writes lines as HostLine makes them, each at the end of a text of the
/// caller's. A run gives a root's lines one after another: the bytes of
/// their sub-directory's path are made once for them all.
class HostLineWriter {
 public:
  void Append(const MoveLine& line, std::string& bytes);

 private:
  // The bytes of the line's sub-directory, made anew where it changed.
  const std::string& SubDirectoryBytes(std::u32string_view sub_directory);
  // Writes the line of a file that moved, or would, under a name of plain
  // ASCII, as Append would, in one go; false, writing nothing, for any other.
  bool AppendPlainMove(const MoveLine& line, std::string& bytes);

  Text sub_directory_;
  std::string sub_directory_bytes_;
};

/// Lines of standard output as a terminal shows them: each control character
/// but the line feed that ends a line, and each invalid byte, as \xHH, so
/// that no name in them acts on the terminal. A pipe or a file gets the
/// lines as they are.
[[nodiscard]] std::string TerminalLines(std::string_view lines);

/// A line as a JSON object: "type" "line", the step's "status" as a word
/// (moved, would_move, not_moved, put_back, not_put_back), the file's name
/// "before" and "after" the step, the "sub_directory" as the drive path
/// names it, the host paths "from" and "to" (where the drive has a host
/// folder), and the "reason" it did not happen, empty where it did.
[[nodiscard]] std::string JsonLine(const MoveLine& line, DriveServices& files);

/// Writes each line to `out` as it is made: as text, or as JSON.
[[nodiscard]] MoveLineSink LinesTo(const Output& out, bool json, DriveServices& files);

/// The beginning of a summary object: "type" "summary", then the directory
/// as the drive path names it and its host path.
[[nodiscard]] JsonObject JsonSummary(const Text& directory, DriveServices& files);

/// The summary object of a run: its counts, whether it was a testing run
/// and whether a stop cut it short, the summary in words ("text") and, where
/// its record failed, why it "cannot_undo".
[[nodiscard]] JsonObject JsonGoSummary(const Text& directory, DriveServices& files,
                                       const DirectoryRunEnd& end, bool just_testing,
                                       bool interrupted);

}  // namespace quillmoor
