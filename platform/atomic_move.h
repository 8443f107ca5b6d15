#pragma once

#include <functional>
#include <string>

#include "core/file_services.h"
#include "core/result.h"
#include "platform/interrupted_moves.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// Moves the regular file `from` of the open directory `from_dir` to `to` in
/// `to_dir`, never replacing an entry there: AlreadyExists when `to` is
/// taken, also when it appears at the last moment. Afterwards the file is
/// either complete under `to` (content, modification time and permission bits
/// kept) and gone from `from`, or still complete under `from` with nothing
/// left behind in `to_dir`.
///
/// On one file system this is one rename. Across file systems a record of the
/// move is written beside the source first; then the content goes to a
/// temporary name in `to_dir`, is flushed, renamed to `to`, and the directory
/// flushed, before the source and then the record are deleted. A kill midway
/// leaves the record, from which the next read of `from_dir` settles the move
/// (SettleInterruptedMoves); `to_dir_path` gives the host path of `to_dir`
/// written in it, asked for only then. A source that another program holds
/// open for writing, or opens for writing or changes before its deletion, is
/// not moved: BeingWritten, and nothing is left in `to_dir`.
[[nodiscard]] Result<> MoveFileWithoutReplacing(SystemCalls& calls, int from_dir,
                                                const std::string& from, int to_dir,
                                                const std::function<std::string()>& to_dir_path,
                                                const std::string& to);

}  // namespace quillmoor
