#pragma once

#include <QElapsedTimer>

#include "core/file_services.h"

namespace quillmoor {

/// Hands every call on to the file services, and between calls lets the
/// window repaint now and then, so that a long run does not freeze it on
/// screen. Input from the user is not taken meanwhile: Qt keeps it queued,
/// and it is handled once the run has ended.
class ResponsiveFileServices : public FileServices {
 public:
  explicit ResponsiveFileServices(FileServices& files);

  [[nodiscard]] FsStatus MakeDriveCurrent(const Text& drive) override;
  [[nodiscard]] FsStatus MakeDirectoryCurrent(const Text& path) override;
  [[nodiscard]] FsStatus StartListing(const Text& pattern) override;
  [[nodiscard]] std::optional<Text> NextName() override;
  [[nodiscard]] FsStatus MakeDirectory(const Text& path) override;
  [[nodiscard]] FsStatus Move(const Text& from, const Text& to) override;
  [[nodiscard]] FsStatus RemoveDirectory(const Text& path) override;

 private:
  template <class Result>
  Result passedOn(Result result);

  FileServices& files_;
  QElapsedTimer since_events_;
};

}  // namespace quillmoor
