#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "cli/move_list_output.h"

namespace quillmoor {

/// Hands what is written to it on to an output in pieces of some kilobytes,
/// the rest at Flush: for lines that come as fast as they are made, where a
/// write of each on its own would cost more than making it.
class GatheredOutput {
 public:
  static constexpr std::size_t kPieceBytes = std::size_t{16} << 10;

  explicit GatheredOutput(Output out) : out_(std::move(out)) {}

  void Write(const std::string& bytes);
  /// Hands on what is gathered, if anything.
  void Flush();
  /// An output that writes to this one.
  [[nodiscard]] Output AsOutput();
  /// Writes each line to this one as LinesTo would: a line as text goes
  /// straight in, made in place.
  [[nodiscard]] MoveLineSink Lines(bool json, DriveServices& files);

 private:
  Output out_;
  std::string gathered_;
};

}  // namespace quillmoor
