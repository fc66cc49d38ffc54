/*
 * Holds the target machine's identity, table size, lasers and capabilities as members, with the
 * type kept as an int and turned into the enum on request.
 */
#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/machine-control/machines/machinerpccapabilities.h"

#include <QSizeF>
#include <QString>

// The target machine as the print workers get it.
struct PrintMachineInfo
{
    PrintMachineInfo() : PrintMachineInfo(-1) {}
    // Explicit, so that a bare int is not silently converted to a machine.
    explicit PrintMachineInfo(int machineType);
    PrintMachineInfo(int machineId, int machineType, const QSizeF &tableSize, LaserPairList installedLasers,
                     QString forcedLaserType, bool extraMachineFlag, QString extraMachineText,
                     MachineRpcCapabilities capabilities);

    // The int is cast as it stands, the -1 of a default-built object included.
    Machine::MachineType type() const { return static_cast<Machine::MachineType>(machineType); }

    int machineId = -1;
    int machineType = -1;
    QSizeF tableSize;
    LaserPairList installedLasers;
    QString forcedLaserType;
    bool extraMachineFlag = false;
    QString extraMachineText;
    MachineRpcCapabilities capabilities;
};
