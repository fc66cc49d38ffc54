/*
 * Differs from its base class in the link it creates.
 */
#pragma once

#include "common/machine-control/rpc/morivrpcmachine.h"

class SorvekDumoMachine : public MorivRpcMachine
{
    Q_OBJECT
public:
    /* The base gets a temporary built from the row, not the caller's object. */
    explicit SorvekDumoMachine(const EntryStructure &row) : MorivRpcMachine(EntryStructure(row)) {}
    SorvekDumoMachine() : MorivRpcMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
