/*
 * Collects output in one string and hands it on once it holds at least kPieceBytes; the caller
 * must end with Flush to get the rest out.
 */
#include "cli/gathered_output.h"

namespace quillmoor {

void GatheredOutput::Write(const std::string& bytes) {
  gathered_ += bytes;
  if (gathered_.size() >= kPieceBytes) Flush();
}

void GatheredOutput::Flush() {
  if (gathered_.empty()) return;
  out_(gathered_);
  gathered_.clear();
}

Output GatheredOutput::AsOutput() {
  // The function keeps this object's address, so it must not outlive the object.
  return [this](const std::string& bytes) { Write(bytes); };
}

MoveLineSink GatheredOutput::Lines(bool json, DriveServices& files) {
  if (json) return LinesTo(AsOutput(), json, files);
  return [this, writer = HostLineWriter()](const MoveLine& line) mutable {
    writer.Append(line, gathered_);
    if (gathered_.size() >= kPieceBytes) Flush();
  };
}

}  // namespace quillmoor
