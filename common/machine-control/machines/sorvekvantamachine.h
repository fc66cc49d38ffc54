/*
 * Overrides link creation alone; the variants of this model share the class and are told apart
 * there.
 */
#pragma once

#include "common/machine-control/rpc/morivrpcmachine.h"

class SorvekVantaMachine : public MorivRpcMachine
{
    Q_OBJECT
public:
    explicit SorvekVantaMachine(const EntryStructure &row) : MorivRpcMachine(EntryStructure(row)) {}
    SorvekVantaMachine() : MorivRpcMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
