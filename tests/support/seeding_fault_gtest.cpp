// In the test programs a seeding mistake fails the running test.

#include <gtest/gtest.h>

#include "tests/support/seeding_fault.h"

namespace quillmoor {

void ReportSeedingFault(const std::string& message) { ADD_FAILURE() << message; }

}  // namespace quillmoor
