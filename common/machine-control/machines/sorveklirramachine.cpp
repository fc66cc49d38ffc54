#include "common/machine-control/machines/sorveklirramachine.h"

std::shared_ptr<MachineRpcLink> SorvekLirraMachine::createRpcManager()
{
    return createNetworkManager(false, MachineRpcCapabilities(true, true, false, 100.0));
}
