#pragma once

#include "core/file_services.h"

namespace quillmoor {

/// Hands every call of the file services to the wrapped `Services` (the file
/// services, or a seam that extends them), with one hook that runs after each
/// call of a run, before its answer goes back, and one that runs whenever a
/// call is about to reach the wrapped services. A decorator derives from it and
/// overrides only the calls it changes, or only the hook; a call added to the
/// seam is handed on here, once, for all of them.
template <class Services>
class FileServicesForwarder : public Services {
 public:
  explicit FileServicesForwarder(Services& wrapped) : wrapped_(wrapped) {}

  [[nodiscard]] FsStatus MakeDriveCurrent(const Text& drive) override {
    return Passed(wrapped().MakeDriveCurrent(drive));
  }
  [[nodiscard]] FsStatus MakeDirectoryCurrent(const Text& path) override {
    return Passed(wrapped().MakeDirectoryCurrent(path));
  }
  [[nodiscard]] FsStatus StartListing(const Text& pattern) override {
    return Passed(wrapped().StartListing(pattern));
  }
  [[nodiscard]] FsStatus StartListingAgain(const Text& pattern) override {
    return Passed(wrapped().StartListingAgain(pattern));
  }
  [[nodiscard]] bool NextNameInto(Text& name) override {
    return Passed(wrapped().NextNameInto(name));
  }
  [[nodiscard]] FsStatus MakeDirectory(const Text& path) override {
    return Passed(wrapped().MakeDirectory(path));
  }
  [[nodiscard]] FsStatus Move(const Text& from, const Text& to) override {
    return Passed(wrapped().Move(from, to));
  }

 protected:
  /// Runs between two calls of a run: after each call above, before its
  /// answer goes back.
  virtual void BetweenCalls() {}
  /// Runs each time a call is about to be handed to the wrapped services.
  virtual void Reaching() {}

  [[nodiscard]] Services& wrapped() {
    Reaching();
    return wrapped_;
  }

 private:
  template <class Answer>
  Answer Passed(Answer answer) {
    BetweenCalls();
    return answer;
  }

  Services& wrapped_;
};

using ForwardingFileServices = FileServicesForwarder<FileServices>;

}  // namespace quillmoor
