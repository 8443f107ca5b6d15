#pragma once

#include <QRect>

namespace quillmoor {

/// `wanted` where it lies wholly inside `available`; else moved, and where
/// it is larger cut down, so that it lies wholly inside, as near its wanted
/// place as it can.
///   ({56, 46, 684, 504}, {0, 0, 1920, 1080}) => {56, 46, 684, 504}
///   ({56, 46, 684, 504}, {0, 0, 683, 384})   => {0, 0, 683, 384}
///   ({900, 46, 684, 504}, {0, 0, 1280, 1024}) => {596, 46, 684, 504}
[[nodiscard]] QRect fitOnScreen(const QRect& wanted, const QRect& available);

}  // namespace quillmoor
