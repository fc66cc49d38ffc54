#pragma once

#include "common/machine-control/machines/networkmachine.h"

class SorvekVantaMachine : public NetworkMachine
{
    Q_OBJECT
public:
    explicit SorvekVantaMachine(const EntryStructure &row) : NetworkMachine(EntryStructure(row)) {}
    SorvekVantaMachine() : NetworkMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
