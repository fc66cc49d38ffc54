/*
 * Creates a table-top link with thumbnails, air assist control and curves up to 100.
 */
#include "common/machine-control/machines/sorvektarvomachine.h"

std::shared_ptr<MachineRpcLink> SorvekTarvoMachine::createRpcManager()
{
    return makeRpcManager(false, ipAddress(), MachineRpcCapabilities(true, true, true, 100.0));
}
