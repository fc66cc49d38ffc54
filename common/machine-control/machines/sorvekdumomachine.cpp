/*
 * Creates a link with thumbnails and curves up to speed 100, without air assist control.
 */
#include "common/machine-control/machines/sorvekdumomachine.h"

std::shared_ptr<MachineRpcLink> SorvekDumoMachine::createRpcManager()
{
    return makeRpcManager(false, ipAddress(), MachineRpcCapabilities(false, true, false, 100.0));
}
