/*
 * Leaves everything but the creation of the link to its base class, and holds no state of its own.
 */
#pragma once

#include "common/machine-control/rpc/morivrpcmachine.h"

class SorvekTarvoMachine : public MorivRpcMachine
{
    Q_OBJECT
public:
    explicit SorvekTarvoMachine(const EntryStructure &row) : MorivRpcMachine(EntryStructure(row)) {}
    SorvekTarvoMachine() : MorivRpcMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
