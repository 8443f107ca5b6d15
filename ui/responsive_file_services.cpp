#include "ui/responsive_file_services.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace quillmoor {

namespace {

// Often enough to look alive, seldom enough to cost the run nothing.
constexpr qint64 kEventIntervalMs = 50;

}  // namespace

ResponsiveFileServices::ResponsiveFileServices(FileServices& files) : files_(files) {
  since_events_.start();
}

template <class Result>
Result ResponsiveFileServices::passedOn(Result result) {
  if (since_events_.hasExpired(kEventIntervalMs)) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    since_events_.restart();
  }
  return result;
}

FsStatus ResponsiveFileServices::MakeDriveCurrent(const Text& drive) {
  return passedOn(files_.MakeDriveCurrent(drive));
}

FsStatus ResponsiveFileServices::MakeDirectoryCurrent(const Text& path) {
  return passedOn(files_.MakeDirectoryCurrent(path));
}

FsStatus ResponsiveFileServices::StartListing(const Text& pattern) {
  return passedOn(files_.StartListing(pattern));
}

std::optional<Text> ResponsiveFileServices::NextName() { return passedOn(files_.NextName()); }

FsStatus ResponsiveFileServices::MakeDirectory(const Text& path) {
  return passedOn(files_.MakeDirectory(path));
}

FsStatus ResponsiveFileServices::Move(const Text& from, const Text& to) {
  return passedOn(files_.Move(from, to));
}

FsStatus ResponsiveFileServices::RemoveDirectory(const Text& path) {
  return passedOn(files_.RemoveDirectory(path));
}

}  // namespace quillmoor
