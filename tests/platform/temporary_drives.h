#pragma once

// Lettered drives over fresh temporary folders, and plain host-side access to
// them behind the layer's back.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/host_text.h"
#include "core/text.h"
#include "platform/drive_table.h"
#include "platform/system_calls.h"

namespace quillmoor {

// A fresh folder, removed with everything below it when the object goes.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& parent = "/tmp") {
    std::string pattern = parent + "/quillmoor-test-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  [[nodiscard]] const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Whether two folders lie on different file systems.
inline bool OnDifferentFileSystems(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev != second.st_dev;
}

// A folder on another file system than /tmp, when this machine has one.
inline std::optional<std::string> SecondFileSystem() {
  if (OnDifferentFileSystems("/tmp", "/dev/shm")) return std::string("/dev/shm");
  return std::nullopt;
}

inline bool WriteHostFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

inline std::optional<std::string> ReadHostFile(const std::string& path) {
  SystemCalls& calls = HostSystemCalls();
  const Result<FileDescriptor> file =
      calls.OpenAt(AT_FDCWD, path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
  if (!file.Ok()) return std::nullopt;
  const Result<struct stat> info = calls.Fstat(file->Get());
  if (!info.Ok() || !S_ISREG(info->st_mode)) return std::nullopt;
  std::string content(static_cast<size_t>(info->st_size), '\0');
  const Result<size_t> got = ReadFully(calls, file->Get(), content.data(), content.size());
  if (!got.Ok()) return std::nullopt;
  content.resize(*got);
  return content;
}

// An exclusive lock on a host file, held as a writer at work holds its
// scratch files, until the object goes.
class HeldLock {
 public:
  explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) Release();
  }
  ~HeldLock() { Release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  [[nodiscard]] bool Held() const { return fd_ >= 0; }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The names in a host folder, hidden ones included, in byte order.
inline std::vector<std::string> HostEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// C: and D: over fresh folders (D: on another file system when there is one,
// so moves between them copy), and E: over a folder that does not exist.
class TemporaryDrives {
 public:
  TemporaryDrives()
      : second_(SecondFileSystem().value_or("/tmp")),
        c_(first_.Path() + "/c"),
        d_(second_.Path() + "/d"),
        e_(first_.Path() + "/e-missing") {
    ::mkdir(c_.c_str(), 0755);
    ::mkdir(d_.c_str(), 0755);
  }

  [[nodiscard]] std::vector<DriveRoot> Table() const {
    return DrivesFromFolders({{U'C', c_}, {U'D', d_}, {U'E', e_}});
  }

  // The host path of "X:\a\b", every name exact.
  [[nodiscard]] std::string HostPath(const Text& path) const {
    std::string host = path[0] == U'C' ? c_ : path[0] == U'D' ? d_ : e_;
    size_t start = 3;
    while (start < path.size()) {
      size_t end = path.find(U'\\', start);
      if (end == Text::npos) end = path.size();
      if (end > start) {
        host += '/';
        host += ToHostBytes(path.substr(start, end - start));
      }
      start = end + 1;
    }
    return host;
  }

  [[nodiscard]] const std::string& FolderOfC() const { return c_; }
  [[nodiscard]] const std::string& FolderOfD() const { return d_; }

 private:
  TemporaryFolder first_;
  TemporaryFolder second_;
  std::string c_, d_, e_;
};

}  // namespace quillmoor
