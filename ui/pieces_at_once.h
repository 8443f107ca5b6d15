#pragma once

#include <functional>

namespace quillmoor {

/// Runs `piece(0)` up to `piece(count - 1)`, each once, on threads of Qt's
/// global pool and on this one at the same time, and returns when all have
/// run. This thread takes whichever pieces no pool thread has begun, so a
/// pool busy with other work delays nothing. The first exception that a
/// piece throws is thrown here once every piece has ended.
void RunPiecesAtOnce(int count, const std::function<void(int)>& piece);

}  // namespace quillmoor
