#pragma once

#include <string>
#include <string_view>

#include "core/text.h"

namespace quillmoor {

/// A path or a name as a message shows it: every control character (U+0000
/// to U+001F, U+007F to U+009F) and every byte that is not valid UTF-8 is
/// written \xHH, the hexadecimal of each of its host bytes, so that a message
/// stays one line and nothing in it acts on a terminal. The rest, backslashes
/// included, is left as it is.
///   U"a\nb" => U"a\\x0Ab"   U"\x1B[2J" => U"\\x1B[2J"   U"a\xDCFFb" => U"a\\xFFb"
///   U"\x9B" => U"\\xC2\\x9B"
[[nodiscard]] Text ShownName(const Text& name);

/// The same for host bytes: "a\nb" => "a\\x0Ab".
[[nodiscard]] std::string ShownName(std::string_view host_bytes);

}  // namespace quillmoor
