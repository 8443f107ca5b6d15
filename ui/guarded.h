#pragma once

#include <functional>

namespace quillmoor {

/// Runs one piece of a handler's work. An exception thrown inside it ends that
/// piece only and is logged, named by `work` ("The run stopped: ..."): it
/// never reaches Qt's event loop, and the window goes on showing what it
/// reached and taking the next click.
void guarded(const char* work, const std::function<void()>& step);

}  // namespace quillmoor
