// The shared file-services contract and the organizing-run scenarios, run on
// the drive-lettered layer over temporary folders.

#include <sys/stat.h>

#include <filesystem>

#include "platform/posix_file_services.h"
#include "tests/platform/temporary_drives.h"
#include "tests/support/file_services_contract.h"
#include "tests/support/organize_run_scenarios.h"

namespace quillmoor {

// Binds the shared typed tests to this layer. The tests act through Services(), while the other
// members prepare and inspect the host folders directly, so a fault in the layer cannot hide
// itself in the checks.
template <>
class ContractWorld<PosixFileServices> {
 public:
  ContractWorld() : services_(drives_.Table()) {}

  DriveServices& Services() { return services_; }

  void AddFile(const Text& directory, const Text& name, const std::string& content) {
    // Creates missing parents too, so a test can add a file without first building its folder.
    AddDirectory(directory);
    WriteHostFile(drives_.HostPath(directory) + "/" + ToHostBytes(name), content);
  }

  void AddDirectory(const Text& path) {
    std::error_code ignored;
    std::filesystem::create_directories(drives_.HostPath(path), ignored);
  }

  void SetStamp(const Text& path, const FileStamp& stamp) {
    const std::string host = drives_.HostPath(path);
    ::chmod(host.c_str(), stamp.permissions);
    // FileStamp holds whole seconds, so the nanoseconds are set to zero and the stamp reads back
    // unchanged.
    const struct timespec times[2] = {{stamp.modified_seconds, 0}, {stamp.modified_seconds, 0}};
    ::utimensat(AT_FDCWD, host.c_str(), times, AT_SYMLINK_NOFOLLOW);
  }

  std::optional<FileStamp> Stamp(const Text& path) {
    struct stat info {};
    // lstat looks at a link itself, not at what it points to, so a dangling link still has a
    // stamp.
    if (::lstat(drives_.HostPath(path).c_str(), &info) != 0) return std::nullopt;
    return FileStamp{info.st_mtim.tv_sec, static_cast<unsigned>(info.st_mode & 07777)};
  }

  std::optional<std::string> Content(const Text& path) {
    return ReadHostFile(drives_.HostPath(path));
  }

  bool Exists(const Text& path) {
    struct stat info {};
    return ::lstat(drives_.HostPath(path).c_str(), &info) == 0;
  }

  std::vector<Text> Entries(const Text& directory) {
    std::vector<Text> names;
    for (const std::string& name : HostEntries(drives_.HostPath(directory))) {
      names.push_back(FromHostBytes(name));
    }
    return names;
  }

  std::string HostFolder(char32_t drive) { return drives_.HostPath(Text{drive, U':', U'\\'}); }

 private:
  // Must stay declared before services_, which is built from its table; it is also destroyed after
  // it.
  TemporaryDrives drives_;
  PosixFileServices services_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Posix, FileServicesContract, testing::Types<PosixFileServices>);
INSTANTIATE_TYPED_TEST_SUITE_P(Posix, OrganizeRunScenarios, testing::Types<PosixFileServices>);

}  // namespace quillmoor
