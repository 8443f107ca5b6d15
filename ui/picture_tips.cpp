#include "ui/picture_tips.h"

#include <QByteArray>
#include <QMetaObject>
#include <chrono>
#include <string>

#include "core/drive_services.h"
#include "ui/picture_thumbnail.h"

namespace quillmoor {

namespace {

// Larger than any camera's picture; what is larger is taken for no picture.
constexpr std::size_t kLargestPictureFile = std::size_t{64} << 20;
// A picture on a drive that gives its bytes slower than this is not shown.
constexpr std::chrono::seconds kReadingTime{2};
// Thumbnails a user rests on in a while; each takes at most some 256 KiB.
constexpr int kKeptTips = 32;

}  // namespace

PictureTips::PictureTips(DriveServices& drives, QObject* parent)
    : QObject(parent),
      drives_(drives),
      known_(kKeptTips),
      reader_([this](const std::stop_token& stop) { readWanted(stop); }) {}

PictureTips::~PictureTips() {
  reader_.request_stop();
  reader_.join();
}

std::optional<QString> PictureTips::tip(const QByteArray& host_path) {
  if (const QString* known = known_.object(host_path)) return *known;
  if (host_path != asked_) {
    asked_ = host_path;
    {
      const std::lock_guard lock(mutex_);
      wanted_ = Wanted{host_path, generation_};
    }
    wanted_changed_.notify_one();
  }
  return std::nullopt;
}

void PictureTips::forget() {
  known_.clear();
  asked_.clear();
  ++generation_;
}

void PictureTips::readWanted(const std::stop_token& stop) {
  while (true) {
    Wanted wanted;
    {
      std::unique_lock lock(mutex_);
      if (!wanted_changed_.wait(lock, stop, [this] { return wanted_.has_value(); })) return;
      wanted = *wanted_;
      wanted_.reset();
    }
    const Result<std::string> bytes =
        drives_.ReadSmallHostFile(wanted.host_path.toStdString(), kLargestPictureFile,
                                  std::chrono::steady_clock::now() + kReadingTime, stop);
    if (stop.stop_requested()) return;
    const QString tip = bytes.Ok()
                            ? thumbnailToolTip(pictureThumbnail(QByteArray::fromStdString(*bytes)))
                            : QString();
    // Answered on the window's thread; dropped unread if this goes first.
    QMetaObject::invokeMethod(
        this, [this, wanted, tip] { keep(wanted, tip); }, Qt::QueuedConnection);
  }
}

void PictureTips::keep(const Wanted& wanted, const QString& tip) {
  if (wanted.generation != generation_) return;
  known_.insert(wanted.host_path, new QString(tip));
  if (asked_ == wanted.host_path) asked_.clear();
  emit read(wanted.host_path);
}

}  // namespace quillmoor
