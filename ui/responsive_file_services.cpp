/*
 * Lends the gaps between file calls to the window's repainting.
 */
#include "ui/responsive_file_services.h"

namespace quillmoor {

void ResponsiveFileServices::BetweenCalls() { repaint_.betweenSteps(); }

}  // namespace quillmoor
