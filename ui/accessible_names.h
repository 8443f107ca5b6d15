#pragma once

namespace quillmoor {

/// Makes the screen reader hear the name given to the drive list (on Linux
/// Qt names a drop-down list by the entry it shows and drops the name it
/// was given), the summary as a notification and the move list's text as
/// the box shows it. Call once the application exists, or Qt's own
/// interfaces for the window's controls come first.
void installAccessibleNames();

}  // namespace quillmoor
