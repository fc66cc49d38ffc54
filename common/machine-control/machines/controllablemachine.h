#pragma once

#include "common/machine-control/machines/machine.h"

// Base of the machines that the program drives directly over USB (the
// Sorvek family over HID, the K5 over a serial port). Never created for a
// row on its own.
class ControllableMachine : public Machine
{
    Q_OBJECT
public:
    explicit ControllableMachine(const EntryStructure &row) : Machine(row) {}
    ControllableMachine() : Machine() {}
};
