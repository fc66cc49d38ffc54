#include "common/machine-control/machines/k700machine.h"

std::shared_ptr<MachineRpcLink> K700Machine::createRpcManager()
{
    return createNetworkManager(true, MachineRpcCapabilities(false, true, false, 100.0));
}
