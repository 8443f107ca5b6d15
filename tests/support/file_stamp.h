#pragma once

#include <cstdint>
#include <ostream>

namespace quillmoor {

/// What a move must keep of a file besides its bytes: its modification time
/// (whole seconds since the epoch) and its permission bits (0640).
struct FileStamp {
  std::int64_t modified_seconds = 0;
  unsigned permissions = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// Prints "modified 1600000000, permissions 0644", for a test that fails.
inline void PrintTo(const FileStamp& stamp, std::ostream* out) {
  *out << "modified " << stamp.modified_seconds << ", permissions 0" << std::oct
       << stamp.permissions << std::dec;
}

}  // namespace quillmoor
