/*
 * Runs the shared file services contract against the in-memory disk.
 */
#include "tests/support/memory_contract_world.h"

namespace quillmoor {

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, FileServicesContract, testing::Types<MemoryFileServices>);

}  // namespace quillmoor
