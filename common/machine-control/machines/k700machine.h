/*
 * Ties a machine row to a link of its own by overriding the creation step of
 * Machine::initRpcManager.
 */
#pragma once

#include "common/machine-control/rpc/morivrpcmachine.h"

class K700Machine : public MorivRpcMachine
{
    Q_OBJECT
public:
    explicit K700Machine(const EntryStructure &row) : MorivRpcMachine(EntryStructure(row)) {}
    K700Machine() : MorivRpcMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
