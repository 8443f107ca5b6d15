#include "ui/responsive_file_services.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace quillmoor {

namespace {

// Often enough to look alive, seldom enough to cost the run nothing.
constexpr qint64 kEventIntervalMs = 50;

}  // namespace

ResponsiveFileServices::ResponsiveFileServices(FileServices& files)
    : ForwardingFileServices(files) {
  since_events_.start();
}

void ResponsiveFileServices::BetweenCalls() {
  if (since_events_.hasExpired(kEventIntervalMs)) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    since_events_.restart();
  }
}

}  // namespace quillmoor
