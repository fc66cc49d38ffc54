#pragma once

#include "common/machine-control/machines/networkmachine.h"

class SorvekDumoMachine : public NetworkMachine
{
    Q_OBJECT
public:
    explicit SorvekDumoMachine(const EntryStructure &row) : NetworkMachine(EntryStructure(row)) {}
    SorvekDumoMachine() : NetworkMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
