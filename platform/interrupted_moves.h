#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// The beginning of every name the layer writes for itself: hidden, so never
/// listed, and plainly not a user's file.
inline constexpr char kTemporaryPrefix[] = ".quillmoor-move-";

/// The names of one move across file systems, unique among running
/// processes: the copy is written as `temporary`,
/// ".quillmoor-move-<pid>-<serial>", in the target directory, and the move's
/// record as `record`, the same name with ".intent" after it, in the source
/// directory. Whether their writer is still at work is told by the lock it
/// holds on them, never by the pid, which another process may have by now.
struct ScratchNames {
  std::string temporary;
  std::string record;
};
[[nodiscard]] ScratchNames NextScratchNames();

/// What a later run needs to finish or undo a move across file systems that
/// a kill cut short between the copy's arrival and the source's deletion.
struct MoveIntent {
  std::string source;            // the file's name beside the record
  std::string target_directory;  // host path
  std::string target;            // the file's name there
  std::int64_t size = 0;         // the source's size and modification time
  std::int64_t modified_s = 0;
  std::int64_t modified_ns = 0;
  friend bool operator==(const MoveIntent&, const MoveIntent&) = default;
};

/// Prints the move and the source's size and time, for a test that fails.
void PrintTo(const MoveIntent& intent, std::ostream* out);

/// The record's bytes, and back: nullopt for a record cut off anywhere or
/// not written by this layer.
[[nodiscard]] std::string RecordText(const MoveIntent& intent);
[[nodiscard]] std::optional<MoveIntent> ParseRecord(std::string_view text);

/// Creates the scratch file `name` in `dir_fd`, never over an existing entry,
/// open for writing and locked for as long as the descriptor is held: the
/// sign to every reader that its writer is at work. Fails with EEXIST when
/// the name is taken, also by a reader that cleared it before the lock was
/// had; the caller tries the next names.
[[nodiscard]] Result<FileDescriptor> CreateScratchFile(SystemCalls& calls, int dir_fd,
                                                       const std::string& name);

/// Creates the record `name` in `dir_fd` (as CreateScratchFile) and flushes
/// it and the directory, so it is on disk before anything of the move
/// appears in the target directory. A record that could not be completed is
/// removed. The move holds the descriptor, and so the lock, until the record
/// is deleted.
[[nodiscard]] Result<FileDescriptor> WriteRecord(SystemCalls& calls, int dir_fd,
                                                 const std::string& name, const MoveIntent& intent);

/// Settles what moves cut short left in the open directory `dir_fd`, given
/// the names of its entries that begin with kTemporaryPrefix. Only regular
/// files of the running user that no writer holds locked are touched; any
/// other entry of such a name is left alone, never opened when it is no
/// regular file.
///
/// A record is settled against its target: when the target holds a copy
/// with the same bytes as the source, and the source still has the recorded
/// size and time, the move had come that far and the source goes; otherwise
/// the source stays and the temporary goes. Then the record goes. When a step
/// fails, the record stays for the next time. A temporary whose writer is
/// gone is removed.
///
/// True when an entry of `dir_fd` was removed, so its names must be read
/// again.
[[nodiscard]] bool SettleInterruptedMoves(SystemCalls& calls, int dir_fd,
                                          const std::vector<std::string>& names);

}  // namespace quillmoor
