#pragma once

#include "common/machine-control/machines/networkmachine.h"

class SorvekTarvoMachine : public NetworkMachine
{
    Q_OBJECT
public:
    explicit SorvekTarvoMachine(const EntryStructure &row) : NetworkMachine(EntryStructure(row)) {}
    SorvekTarvoMachine() : NetworkMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
