#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "core/record_folder.h"
#include "platform/file_descriptor.h"
#include "platform/system_calls.h"

namespace quillmoor {

/// The user's state folder for GO records: $XDG_STATE_HOME/Quillmoor, or
/// ~/.local/state/Quillmoor when the variable is unset or not an absolute
/// path; nullopt when not even the home folder is known.
[[nodiscard]] std::optional<std::string> UserRecordFolder();

/// GO records in a folder of the host, made with mode 0700 (and the folders
/// on its way) when missing. A record is "go-N.txt", or "watch-N.txt" for a
/// watch's run, the newest with the highest N. It is written whole under a hidden name, locked by
/// its writer, flushed and renamed into place, so a record under its own name always holds its
/// whole plan; one cut short by a kill is left hidden and cleared by the next record made. Only
/// plain files of `user`, never a link, are read or added to, and only in a folder of `user`.
class PosixRecordFolder : public RecordFolder {
 public:
  explicit PosixRecordFolder(std::string path, SystemCalls& calls = HostSystemCalls(),
                             uid_t user = geteuid());

  [[nodiscard]] Result<std::string> Create(const TextWriter& write, RecordKind kind) override;
  [[nodiscard]] Result<> Append(const std::string& name, const std::string& text,
                                bool flush) override;
  [[nodiscard]] std::vector<std::string> Names() override;
  [[nodiscard]] RecordKind KindOf(const std::string& name) override;
  [[nodiscard]] Result<> ReadLines(const std::string& name, const LineTaker& take) override;
  void Remove(const std::string& name) override;
  /// The folder, or a record in it, is writable by its group or by others
  /// (who could then rename, remove or change records): nothing in it is used.
  [[nodiscard]] std::optional<UndoFault> Refusal() override;

 private:
  // The folder, opened and checked to be the user's own directory that no
  // one else may write to; made first when `make` is set. Fails with
  // NoPermission and EPERM for another's folder, and with NoPermission and
  // no error number for one open to others.
  [[nodiscard]] Result<FileDescriptor> OpenFolder(bool make);
  // A plain file of the user in the open folder, opened with `flags`.
  [[nodiscard]] Result<FileDescriptor> OpenRecord(int folder_fd, const std::string& name,
                                                  int flags);
  // The names of the folder's entries.
  [[nodiscard]] std::vector<std::string> Entries(int folder_fd);
  void ClearAbandoned(int folder_fd, const std::vector<std::string>& entries);

  std::string path_;
  SystemCalls& calls_;
  uid_t user_;
  // The record a GO is adding to, kept open between its lines.
  std::string appending_name_;
  FileDescriptor appending_;
};

}  // namespace quillmoor
