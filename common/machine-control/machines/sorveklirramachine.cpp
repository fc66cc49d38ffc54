/*
 * Creates a table-top link with thumbnails and curves up to 100, without air assist control.
 */
#include "common/machine-control/machines/sorveklirramachine.h"

std::shared_ptr<MachineRpcLink> SorvekLirraMachine::createRpcManager()
{
    return makeRpcManager(false, ipAddress(), MachineRpcCapabilities(true, true, false, 100.0));
}
