#pragma once

#include "common/machine-control/machines/networkmachine.h"

class K700Machine : public NetworkMachine
{
    Q_OBJECT
public:
    explicit K700Machine(const EntryStructure &row) : NetworkMachine(EntryStructure(row)) {}
    K700Machine() : NetworkMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
