#include "tests/support/memory_contract_world.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, FileServicesContract, testing::Types<MemoryFileServices>);
