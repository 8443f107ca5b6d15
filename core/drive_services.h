#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_services.h"
#include "core/named_folder.h"
#include "core/packed_texts.h"
#include "core/result.h"

namespace quillmoor {

/// The file services together with what the window's drive, directory and
/// file lists need to browse the drive-lettered world, and what Undo needs
/// beyond a run's calls. Paths given back are
/// in display form: "\" separators, an upper-case drive letter, the names as
/// they stand on disk, and no separator at the end except at a drive's root
/// ("C:\", "C:\PICS").
///
/// A query that fails says why: NotFound for a drive or directory that does
/// not exist, BadName for a path that cannot name one, NotReady for a drive
/// that cannot be opened, and otherwise the status and host error of the
/// host call that failed.
class DriveServices : public FileServices {
 public:
  /// One text per drive, in letter order, each beginning with its lower-case
  /// letter and a colon, followed by a blank and its volume name in brackets:
  /// "c: [root]", "d: [USBSTICK]".
  [[nodiscard]] virtual std::vector<Text> DriveTexts() = 0;

  /// The letter (upper case) of the current drive.
  [[nodiscard]] virtual char32_t CurrentDrive() = 0;

  /// The current directory of the drive whose letter begins `drive`; fails
  /// when there is no such drive or it is not ready.
  [[nodiscard]] virtual Result<Text> CurrentDirectoryOf(const Text& drive) = 0;

  /// The display form of an existing directory; fails when it does not exist
  /// or its drive is not ready. Does not change any current directory.
  [[nodiscard]] virtual Result<Text> ResolveDirectory(const Text& path) = 0;

  /// The names of the visible sub-directories of `directory`, in the
  /// listing order.
  [[nodiscard]] virtual Result<std::vector<Text>> ListSubdirectories(const Text& directory) = 0;

  /// The names of the plain files of `directory` that match one of the
  /// semicolon-separated wildcard patterns (blanks around each pattern are
  /// ignored: "*.GIF;*.JPG; *.JPEG"), in the listing order.
  [[nodiscard]] virtual Result<std::vector<Text>> ListMatchingFiles(const Text& directory,
                                                                    const Text& patterns) = 0;

  /// Removes the directory `path` when it is empty, hidden entries counted:
  /// NotEmpty when it holds anything, NotFound when no directory has that
  /// name (a file of that name stays). Only Undo removes a directory: the
  /// sub-directories its GO made.
  [[nodiscard]] virtual FsStatus RemoveDirectory(const Text& path) = 0;

  /// Moves the file `from` back to `to` as Move does, except that only an
  /// entry of exactly the target's name is in the way (AlreadyExists): one
  /// whose name differs from it only in letter case stood beside the file
  /// before its GO, and still may. Only Undo puts a file back.
  [[nodiscard]] virtual FsStatus PutBack(const Text& from, const Text& to) = 0;

  /// Tells that Undo is about to put files back under `names` in the
  /// directory `directory`, one after another. Changes nothing that any call
  /// answers: it is there so that a layer can make those puttings back
  /// cheaper.
  virtual void ExpectPutBacks(const Text& directory, const PackedTexts& names) = 0;

  /// The folder that holds the program's executable, in display form; fails
  /// with NotFound when it lies on no drive.
  [[nodiscard]] virtual Result<Text> ProgramFolder() = 0;

  /// The host path, in the host's bytes, of an absolute path in display form,
  /// names as written, whether or not it exists ("C:\home\ann" =>
  /// "/home/ann"): where the desktop around the program finds a place, and
  /// where a GO's record keeps its directory. Fails with NotFound for a drive
  /// without a host folder, BadName for a path that is not absolute and for
  /// "." or ".." in it.
  [[nodiscard]] virtual Result<std::string> HostPath(const Text& path) = 0;

  /// The directory that a folder the user named stands for. `given` is a
  /// drive path when it begins with a letter A to Z and a colon
  /// ("C:\\srv\\photos", "c:photos"), else a host path ("/srv/photos", or
  /// "photos" below the working directory), which is followed through its
  /// symbolic links to its real path, found on the drive whose host folder
  /// holds that most closely. The host path of a file gives the directory
  /// that holds it, with the problem NotADirectory.
  [[nodiscard]] virtual NamedFolder FolderNamed(const std::string& given) = 0;

  /// The inverse of HostPath: the display form of an absolute host path, the
  /// drive whose host folder holds it most closely and the names below
  /// ("/media/ann/STICK/pics" => "D:\pics"), whether or not it exists. Fails
  /// with NotFound outside every drive, BadName for a relative path and for a
  /// name that cannot exist on a lettered drive.
  [[nodiscard]] virtual Result<Text> DrivePathOfHost(std::string_view host_path) = 0;

  /// The bytes of the plain file at the host path `host_path`, for a look at
  /// what it holds: read only when it is a plain file when opened (no link
  /// followed, a FIFO or a device never opened, nothing waited for) and holds
  /// at most `largest` bytes, and only while `deadline` has not passed and
  /// `stop` is not asked. Fails with NotFound for anything but a plain file,
  /// and with Failed and EFBIG for a larger file, ETIMEDOUT when the time is
  /// up, ECANCELED when stopped. Touches no state of these services, so any
  /// thread may call it while another uses them.
  [[nodiscard]] virtual Result<std::string> ReadSmallHostFile(
      const std::string& host_path, std::size_t largest,
      std::chrono::steady_clock::time_point deadline, std::stop_token stop) = 0;
};

}  // namespace quillmoor
