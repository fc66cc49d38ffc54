#pragma once

#include "common/machine-control/machines/networkmachine.h"

class SorvekLirraMachine : public NetworkMachine
{
    Q_OBJECT
public:
    explicit SorvekLirraMachine(const EntryStructure &row) : NetworkMachine(EntryStructure(row)) {}
    SorvekLirraMachine() : NetworkMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
