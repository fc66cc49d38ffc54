/*
 * Creates the machine's link with its own fixed set of capabilities.
 */
#include "common/machine-control/machines/k700machine.h"

std::shared_ptr<MachineRpcLink> K700Machine::createRpcManager()
{
    return makeRpcManager(true, ipAddress(), MachineRpcCapabilities(false, true, false, 100.0));
}
