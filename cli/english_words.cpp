/*
 * Puts the faults, messages and counts of a run or an Undo into English host bytes without a line
 * end, so that a caller can print them or put them in a JSON field. The functions share no
 * changing state and can be called in any order. A path goes through ShownName before it becomes
 * host bytes. Both summaries grow piece by piece, each optional part added only where its count or
 * flag calls for it.
 */
#include "cli/english_words.h"

#include "core/host_text.h"
#include "core/shown_name.h"

namespace quillmoor {

namespace {

// Zero takes the plural: 0 gives "0 folders", 1 gives "1 folder".
std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What a summary ends with when the run or the Undo stopped at a drive that
// cannot be reached.
const char* const kStoppedEarly = ", stopped early: the drive cannot be reached";

}  // namespace

std::string UndoFaultInWords(const UndoFault& fault) {
  const std::string detail = ToHostBytes(ShownName(fault.detail));
  switch (fault.reason) {
    case UndoReason::NoHostFolder: return "its directory has no place on the host";
    case UndoReason::StateFolderReadOnly: return "the state folder is read-only";
    case UndoReason::StateFolderFull: return "the disk of the state folder is full";
    case UndoReason::StateFolderNotDirectory: return "the state folder is not a directory";
    case UndoReason::StateFolderForeign: return "the state folder belongs to another user";
    case UndoReason::StateFolderOpen: return "the records folder is open to other users";
    // Leaves the switch for the return below it, which also catches a value outside the list, so
    // that each path returns a text.
    case UndoReason::StateFolderUnwritable: break;
    case UndoReason::MoveUnrecorded: return "a file it moved is missing from its record";
    case UndoReason::NothingToUndo: return "there is no GO to undo";
    case UndoReason::DirectoryOnNoDrive: return "its directory " + detail + " is on no drive";
  }
  return "the state folder cannot be written (" + detail + ")";
}

std::string RunMessageInWords(RunMessage message) {
  switch (message) {
    case RunMessage::NeitherIorR: break;
  }
  return "IncOrReturnRootCount called with neither I nor R!";
}

std::string GoSummary(const RunCounts& counts, bool just_testing) {
  const std::string folders = Counted(counts.folders, "folder", "folders");
  // Where a file has several lines, the counts say they are of files, and
  // the lines follow.
  const bool more_lines = counts.lines > counts.moved + counts.not_moved;
  // With 25 moved, 1 not moved and 26 lines this is "25"; with 3 moved, none left behind and 6
  // lines it is "3 files", and the line count follows in brackets.
  const std::string moved =
      more_lines ? Counted(counts.moved, "file", "files") : std::to_string(counts.moved);
  std::string summary = just_testing ? "testing: " + moved + " would move into " + folders
                                     : moved + " moved into " + folders;
  if (counts.not_moved > 0) summary += ", " + std::to_string(counts.not_moved) + " not moved";
  if (more_lines) summary += " (" + Counted(counts.lines, "line", "lines") + ")";
  if (counts.stopped_early) summary += kStoppedEarly;
  return summary;
}

std::string UndoSummary(int put_back, int not_put_back, bool stopped_early, const Text& directory) {
  std::string summary =
      std::to_string(put_back) + " put back into " + ToHostBytes(ShownName(directory));
  if (not_put_back > 0) summary += ", " + std::to_string(not_put_back) + " not put back";
  if (stopped_early) summary += kStoppedEarly;
  return summary;
}

}  // namespace quillmoor
