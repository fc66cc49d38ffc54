#pragma once

#include "common/machine-control/machines/networkmachine.h"

class SorvekKeltoMachine : public NetworkMachine
{
    Q_OBJECT
public:
    explicit SorvekKeltoMachine(const EntryStructure &row) : NetworkMachine(EntryStructure(row)) {}
    SorvekKeltoMachine() : NetworkMachine() {}

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;
};
