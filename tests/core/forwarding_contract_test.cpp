// Drive services seen through the forwarding base keep the whole contract:
// every call reaches the wrapped services with its own arguments, and its
// answer comes back unchanged.

#include "core/forwarding_drive_services.h"
#include "tests/support/memory_contract_world.h"

namespace quillmoor {

template <>
class ContractWorld<ForwardingDriveServices> : public ContractWorld<MemoryFileServices> {
 public:
  DriveServices& Services() { return forwarding_; }

 private:
  ForwardingDriveServices forwarding_{ContractWorld<MemoryFileServices>::Services()};
};

INSTANTIATE_TYPED_TEST_SUITE_P(Forwarding, FileServicesContract,
                               testing::Types<ForwardingDriveServices>);

}  // namespace quillmoor
