#pragma once

#include <QByteArray>
#include <QCache>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace quillmoor {

class DriveServices;

/// The tooltips that carry pictures' thumbnails, read on a thread of their
/// own so that the window's thread never waits on a file, and the last few
/// kept. A file larger than a picture can sensibly be, or one that does not
/// give its bytes within a moment, gets no tooltip.
class PictureTips : public QObject {
  Q_OBJECT

 public:
  explicit PictureTips(DriveServices& drives, QObject* parent = nullptr);
  /// Gives up the picture being read and waits for the thread to end.
  ~PictureTips() override;
  PictureTips(const PictureTips&) = delete;
  PictureTips& operator=(const PictureTips&) = delete;

  /// The tooltip of the file at the host path `host_path` (its bytes) when it has been read: empty
  /// when the file is no picture that can be shown. Otherwise nullopt, and
  /// the file is read next, in place of any other still waiting its turn;
  /// `read` tells when its tooltip is known.
  [[nodiscard]] std::optional<QString> tip(const QByteArray& host_path);

  /// Forgets every tooltip, for files that may have changed since.
  void forget();

 signals:
  void read(const QByteArray& host_path);

 private:
  struct Wanted {
    QByteArray host_path;
    unsigned generation = 0;
  };

  void readWanted(const std::stop_token& stop);
  void keep(const Wanted& wanted, const QString& tip);

  DriveServices& drives_;
  QCache<QByteArray, QString> known_;
  unsigned generation_ = 0;  // raised by forget(), so that older reads are dropped
  QByteArray asked_;         // read or waiting, not yet answered
  std::mutex mutex_;
  std::condition_variable_any wanted_changed_;
  std::optional<Wanted> wanted_;
  std::jthread reader_;  // last: starts when the rest is ready, and ends first
};

}  // namespace quillmoor
