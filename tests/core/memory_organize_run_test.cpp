/*
 * Plays the shared organize run scenarios on the in-memory disk.
 */
#include "tests/support/memory_contract_world.h"
#include "tests/support/organize_run_scenarios.h"

namespace quillmoor {

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, OrganizeRunScenarios, testing::Types<MemoryFileServices>);

}  // namespace quillmoor
