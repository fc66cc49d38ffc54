#pragma once

#include "common/machine-control/machines/machine.h"

// Base of the machines reached over the network interface: their camera
// system has auto exposure and is on unless the program switches every
// camera off, and their jobs allow time estimation (except on the galvo).
class NetworkMachine : public Machine
{
    Q_OBJECT
public:
    explicit NetworkMachine(const EntryStructure &row) : Machine(row) {}
    NetworkMachine() : Machine() {}

    bool camHasAutoExposure() const override { return true; }
    bool camEnabled() const override;
    bool allowsTimeEstimation() const override;
};
