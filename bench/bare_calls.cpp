/*
 * Makes the directory listing, renames and copies of a run with direct system calls, and reports
 * success as one bool. The renames and MovedFileCount pick files by the same tally of roots, so
 * the count matches what is moved. The calls use up their tree: a second pass over it fails.
 */
#include "bench/bare_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "bench/picture_tree.h"
#include "core/root_list.h"

namespace quillmoor {

bool BareReaddir(const std::string& folder, int file_count) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return false;
  long listed = 0;
  while (::readdir(listing) != nullptr) ++listed;
  ::closedir(listing);
  // The count includes the entries "." and "..", so this is a lower bound and not an exact match.
  return listed >= file_count;
}

bool BareMkdirAndRename(const std::string& folder, int file_count, int root_count) {
  const std::vector<bool> tallied = TalliedRoots(root_count, RootList::kSize);
  const int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd < 0) return false;
  bool done = true;
  // Root by root, as the run goes, each file renamed into a handle of its
  // root's new directory.
  for (int root = 0; root < root_count; ++root) {
    if (!tallied[root]) continue;
    const std::string sub_directory = BenchCapitalized(BenchRootName(root));
    // The call stands before "&& done" so that it is still made after an earlier failure; a
    // directory that already exists counts as one.
    done = ::mkdirat(dir_fd, sub_directory.c_str(), 0777) == 0 && done;
    const int sub_fd = ::openat(dir_fd, sub_directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    done = sub_fd >= 0 && done;
    // With 3 roots, root 1 takes files 1, 4, 7 and so on.
    for (int n = root; n < file_count; n += root_count) {
      const std::string name = BenchFileName(n, root_count);
      done = ::renameat(dir_fd, name.c_str(), sub_fd, BenchCapitalized(name).c_str()) == 0 && done;
    }
    if (sub_fd >= 0) ::close(sub_fd);
  }
  ::close(dir_fd);
  return done;
}

int MovedFileCount(int file_count, int root_count) {
  const std::vector<bool> tallied = TalliedRoots(root_count, RootList::kSize);
  int moved = 0;
  for (int n = 0; n < file_count; ++n) moved += tallied[n % root_count] ? 1 : 0;
  return moved;
}

bool BareCopiesAcross(const std::string& from_folder, const std::string& to_folder, int count) {
  std::vector<char> buffer(1 << 18);
  const int to_dir = ::open(to_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (to_dir < 0) return false;
  bool done = true;
  for (int n = 0; n < count && done; ++n) {
    const std::string name = BenchFileName(n, 1);
    const std::string from = from_folder + "/" + name;
    const std::string temporary = to_folder + "/.copy";
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    // O_EXCL fails on a leftover .copy; each rename below frees the name for the next file.
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    done = in >= 0 && out >= 0;
    // Starting at 1 enters the loop; at the end of the file a read and a write of 0 bytes agree,
    // and the loop ends with done still true. A short write counts as failure.
    for (ssize_t got = 1; done && got > 0;) {
      got = ::read(in, buffer.data(), buffer.size());
      done = got >= 0 && ::write(out, buffer.data(), static_cast<size_t>(got)) == got;
    }
    done = done && ::fsync(out) == 0;
    if (in >= 0) ::close(in);
    if (out >= 0) done = ::close(out) == 0 && done;
    // The source is deleted only after the content and then the new name are flushed, so a crash
    // between the steps leaves a whole copy.
    done = done && ::rename(temporary.c_str(), (to_folder + "/" + name).c_str()) == 0 &&
           ::fsync(to_dir) == 0 && ::unlink(from.c_str()) == 0;
  }
  ::close(to_dir);
  return done;
}

}  // namespace quillmoor
