/*
 * Specialises its base class through the link alone; both constructors merely forward, the first
 * with a temporary built from the row.
 */
#pragma once

#include "common/machine-control/rpc/morivrpcmachine.h"

class SorvekLirraMachine : public MorivRpcMachine
{
    Q_OBJECT
public:
    explicit SorvekLirraMachine(const EntryStructure &row) : MorivRpcMachine(EntryStructure(row)) {}
    SorvekLirraMachine() : MorivRpcMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
