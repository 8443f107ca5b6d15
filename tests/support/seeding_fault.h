#pragma once

#include <string>

namespace quillmoor {

/// Tells of a seeding call on the in-memory disk that could not do what it
/// was asked: a mistake in the test or benchmark that made it. The test
/// programs fail the running test; the benchmark stops.
void ReportSeedingFault(const std::string& message);

}  // namespace quillmoor
