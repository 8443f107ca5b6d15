#pragma once

// The folders of pictures that the benchmarks organize: N files over R roots
// in one directory, made fresh for every measurement.

#include <string>
#include <vector>

namespace quillmoor {

/// A root of letters only, so that no root is a member of another:
/// "picaaaa", "picbaaa", ...
[[nodiscard]] std::string BenchRootName(int root);

/// The n-th file of a tree over `root_count` roots: "picaaaa1.jpg", ...
[[nodiscard]] std::string BenchFileName(int n, int root_count);

/// What the run's upper-case option makes of a name of the tree.
[[nodiscard]] std::string BenchCapitalized(std::string name);

/// Creates `folder` (and its parents) holding the empty files 0 to
/// file_count - 1 of a tree over `root_count` roots.
[[nodiscard]] bool MakePictureTree(const std::string& folder, int file_count, int root_count);

/// Creates `count` empty files named "filler-N" in `folder`.
[[nodiscard]] bool MakeFillerFiles(const std::string& folder, int count);

/// Which roots a run tallies: its table holds a limited number of roots, and
/// they are met in the listing's order, so only the first that many roots of
/// that order reach it. Indexed by root.
[[nodiscard]] std::vector<bool> TalliedRoots(int root_count, int table_size);

}  // namespace quillmoor
