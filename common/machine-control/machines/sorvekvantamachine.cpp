/*
 * Creates a link whose abilities depend on the machine's generation.
 */
#include "common/machine-control/machines/sorvekvantamachine.h"

std::shared_ptr<MachineRpcLink> SorvekVantaMachine::createRpcManager()
{
    // Fixed when the link is created: at speed 50 a new machine (limit 100) may use curves,
    // another (limit 20) may not.
    return makeRpcManager(false, ipAddress(), MachineRpcCapabilities(false, isNewSorvekVanta(), isNewSorvekVanta(), isNewSorvekVanta() ? 100.0 : 20.0));
}
