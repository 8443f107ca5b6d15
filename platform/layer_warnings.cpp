#include "platform/layer_warnings.h"

#include <cstdio>
#include <utility>

namespace quillmoor {

namespace {

WarningSink& Sink() {
  static WarningSink sink;
  return sink;
}

}  // namespace

void SetWarningSink(WarningSink sink) { Sink() = std::move(sink); }

void Warn(const std::string& message) {
  if (Sink()) {
    Sink()(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

}  // namespace quillmoor
