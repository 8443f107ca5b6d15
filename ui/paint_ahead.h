#pragma once

class QWidget;

namespace quillmoor {

/// Paints `window` once off screen before it is shown, so that the fonts,
/// the glyphs and the style's pictures of its first paint on screen are made
/// already: done while the window waits for something else (a directory
/// read ahead), that work is off its way to the screen.
void paintAhead(QWidget& window);

}  // namespace quillmoor
