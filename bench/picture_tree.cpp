/*
 * Makes directories of empty picture files whose names follow from their index alone, so that a
 * benchmark can work out any name without listing the folder. File names build on root names, and
 * the tree maker walks the indexes from 0 up, stopping at the first file it cannot create. The
 * same root names, sorted, tell which roots fit in a table of limited size.
 */
#include "bench/picture_tree.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <numeric>
#include <system_error>

namespace quillmoor {

namespace {

// O_EXCL makes a name that already exists a failure, so a leftover tree is not silently reused.
bool MakeEmptyFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

// Writes the number in base 26, lowest digit first: 27 gives "picbbaa". Four letters keep 456976
// roots apart.
std::string BenchRootName(int root) {
  std::string name = "pic";
  for (int i = 0; i < 4; ++i, root /= 26) name += static_cast<char>('a' + root % 26);
  return name;
}

// Files go round the roots in turn: with 3 roots, file 7 belongs to root 1 and is its third,
// "picbaaa3.jpg".
std::string BenchFileName(int n, int root_count) {
  return BenchRootName(n % root_count) + std::to_string(n / root_count + 1) + ".jpg";
}

std::string BenchCapitalized(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

bool MakePictureTree(const std::string& folder, int file_count, int root_count) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  for (int n = 0; n < file_count; ++n) {
    if (!MakeEmptyFile(folder + "/" + BenchFileName(n, root_count))) return false;
  }
  return true;
}

bool MakeFillerFiles(const std::string& folder, int count) {
  for (int n = 0; n < count; ++n) {
    if (!MakeEmptyFile(folder + "/filler-" + std::to_string(n))) return false;
  }
  return true;
}

std::vector<bool> TalliedRoots(int root_count, int table_size) {
  // The roots are of one length and of letters only, and a digit follows
  // each in its file names, so the listing meets them in their own order.
  std::vector<int> roots(root_count);
  std::iota(roots.begin(), roots.end(), 0);
  // Name order is not number order, as the lowest digit comes first: root 26, "picabaa", sorts
  // before root 1, "picbaaa". With 27 roots and a table of 2, roots 0 and 26 are tallied.
  std::sort(roots.begin(), roots.end(),
            [](int a, int b) { return BenchRootName(a) < BenchRootName(b); });
  std::vector<bool> tallied(root_count, false);
  for (int i = 0; i < std::min(root_count, table_size); ++i) tallied[roots[i]] = true;
  return tallied;
}

}  // namespace quillmoor
