#pragma once

#include <functional>
#include <string>

namespace quillmoor {

/// Where the layer tells of what it did without failing but not in full: a
/// file moved across file systems without some of its metadata. Standard
/// error until the program sets its log; a test may catch the messages.
using WarningSink = std::function<void(const std::string& message)>;
void SetWarningSink(WarningSink sink);

/// The paths in a message are the host's; any control character in it reaches
/// the sink escaped, so that one message stays one line.
void Warn(const std::string& message);

}  // namespace quillmoor
