#include "common/machine-control/machines/networkmachine.h"

#include "common/database/config.h"
#include "common/machine-control/machines/machinerpclink.h"

bool NetworkMachine::camEnabled() const
{
    return !Config::inst().camerasDisabled();
}

bool NetworkMachine::allowsTimeEstimation() const
{
    return machineType() != SORVEK_GALVO_K700;
}

std::shared_ptr<MachineRpcLink> NetworkMachine::createNetworkManager(bool galvo,
                                                                     const MachineRpcCapabilities &defaults)
{
    return std::shared_ptr<MachineRpcLink>(new MachineRpcLink(true, galvo, rowValue(KeyIPAddress).toString(), defaults),
                                           [](MachineRpcLink *link) { link->deleteLater(); });
}
