/*
 * Creates a link with thumbnails and curves up to 100, not as table top.
 */
#include "common/machine-control/machines/sorvekkeltomachine.h"

std::shared_ptr<MachineRpcLink> SorvekKeltoMachine::createRpcManager()
{
    return makeRpcManager(false, ipAddress(), MachineRpcCapabilities(false, true, false, 100.0));
}
