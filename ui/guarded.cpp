/*
 * Calls the step inside two catch clauses, so whatever it throws becomes one warning line and the
 * caller carries on.
 */
#include "ui/guarded.h"

#include <exception>

#include <QtGlobal>

namespace quillmoor {

void guarded(const char* work, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    qWarning("%s stopped: %s", work, error.what());
  } catch (...) {
    qWarning("%s stopped: an exception of unknown type", work);
  }
}

}  // namespace quillmoor
