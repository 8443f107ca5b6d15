#pragma once

#include <string>
#include <string_view>

#include "core/text.h"

namespace quillmoor {

/// One JSON object on one line, its fields in the order they are added.
/// A text holding host bytes that are not valid UTF-8 is written with
/// U+FFFD in their place, and the exact bytes follow in a second field of
/// the key with "_hex" added: two hexadecimal digits a byte.
class JsonObject {
 public:
  JsonObject& AddText(std::string_view key, const Text& value);
  JsonObject& AddHostBytes(std::string_view key, std::string_view bytes);
  JsonObject& AddNumber(std::string_view key, long long value);
  JsonObject& AddFlag(std::string_view key, bool value);
  /// The object and a line feed.
  [[nodiscard]] std::string Line() const { return fields_ + "}\n"; }

 private:
  void Key(std::string_view key);
  std::string fields_ = "{";
};

}  // namespace quillmoor
