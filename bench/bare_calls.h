#pragma once

// The least that the organizing run must ask of the system, made as bare
// calls, so that the layer's own cost shows beside them.

#include <string>

namespace quillmoor {

/// What a testing run must ask: one reading of the directory `folder`, which
/// holds at least `file_count` names.
[[nodiscard]] bool BareReaddir(const std::string& folder, int file_count);

/// What a real run must ask beyond that reading, for the picture tree in
/// `folder`: a directory for each root it tallies and a rename for each of
/// their files, on handles of the directories.
[[nodiscard]] bool BareMkdirAndRename(const std::string& folder, int file_count, int root_count);

/// How many files of such a tree a real run moves: those of the roots it
/// tallies.
[[nodiscard]] int MovedFileCount(int file_count, int root_count);

/// What a move across file systems must ask, for the files 0 to count - 1
/// of a tree of one root in `from_folder`: each one's content copied to a
/// new file in `to_folder`, flushed and renamed to its name, the name
/// flushed, and the source deleted.
[[nodiscard]] bool BareCopiesAcross(const std::string& from_folder, const std::string& to_folder,
                                    int count);

}  // namespace quillmoor
