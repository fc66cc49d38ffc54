/*
 * Adds to its base class just the choice of link.
 */
#pragma once

#include "common/machine-control/rpc/morivrpcmachine.h"

class SorvekKeltoMachine : public MorivRpcMachine
{
    Q_OBJECT
public:
    explicit SorvekKeltoMachine(const EntryStructure &row) : MorivRpcMachine(EntryStructure(row)) {}
    SorvekKeltoMachine() : MorivRpcMachine() {}

protected:
    /* Being virtual, this override is not reached by a call made from a base constructor. */
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
