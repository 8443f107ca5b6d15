/*
 * Lets the contract suite drive the in-memory services: Services gives the object under test,
 * while the other calls seed or inspect that same object directly, without going through the
 * recorded operations.
 */
#pragma once

// The in-memory services as a world of the contract suite and of the
// organizing-run scenarios.

#include "tests/support/file_services_contract.h"
#include "tests/support/memory_file_services.h"

namespace quillmoor {

template <>
class ContractWorld<MemoryFileServices> {
 public:
  ContractWorld() {
    services_.AddDrive(U'C', U"SYSTEM");
    services_.AddDrive(U'D', U"DATA");
    // This drive is not ready and has no volume name; C, being added first, is the current drive.
    services_.AddDrive(U'E', U"", false);
  }

  DriveServices& Services() { return services_; }
  void AddFile(const Text& directory, const Text& name, const std::string& content) {
    services_.AddFileNamed(directory, name, content);
  }
  void AddDirectory(const Text& path) { services_.AddDirectory(path); }
  void SetStamp(const Text& path, const FileStamp& stamp) { services_.SetStamp(path, stamp); }
  std::optional<FileStamp> Stamp(const Text& path) { return services_.Stamp(path); }
  std::optional<std::string> Content(const Text& path) { return services_.Content(path); }
  bool Exists(const Text& path) { return services_.Exists(path); }
  std::vector<Text> Entries(const Text& directory) { return services_.Entries(directory); }
  // Must give the same string that AddDrive registers as the host folder, such as /C for C.
  std::string HostFolder(char32_t drive) { return "/" + ToHostBytes(Text{drive}); }

 private:
  MemoryFileServices services_;
};

}  // namespace quillmoor
