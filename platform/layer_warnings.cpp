/*
 * Passes each message, escaped first, to one process-wide sink, or to standard error while that is
 * empty.
 */
#include "platform/layer_warnings.h"

#include <cstdio>
#include <utility>

#include "core/shown_name.h"

namespace quillmoor {

namespace {

WarningSink& Sink() {
  static WarningSink sink;
  return sink;
}

}  // namespace

// An empty `sink` sends later warnings to standard error again.
void SetWarningSink(WarningSink sink) { Sink() = std::move(sink); }

void Warn(const std::string& message) {
  const std::string shown = ShownName(message);
  if (Sink()) {
    Sink()(shown);
  } else {
    std::fprintf(stderr, "%s\n", shown.c_str());
  }
}

}  // namespace quillmoor
