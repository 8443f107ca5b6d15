#pragma once

#include <cstdint>

namespace quillmoor {

/// What a move must keep of a file besides its bytes: its modification time
/// (whole seconds since the epoch) and its permission bits (0640).
struct FileStamp {
  std::int64_t modified_seconds = 0;
  unsigned permissions = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

}  // namespace quillmoor
