/*
 * Fills in the machine description; the short constructor delegates to the full one, which moves
 * the lasers and texts into the members.
 */
#include "common/printing/printmachineinfo.h"

// Describes a machine known by type alone: id -1, a zero table size and no lasers.
PrintMachineInfo::PrintMachineInfo(int machineType)
    : PrintMachineInfo(-1, machineType, QSizeF(0, 0), {}, {}, false, {}, MachineRpcCapabilities())
{
}

PrintMachineInfo::PrintMachineInfo(int machineId, int machineType, const QSizeF &tableSize,
                                   LaserPairList installedLasers, QString forcedLaserType, bool extraMachineFlag,
                                   QString extraMachineText, MachineRpcCapabilities capabilities)
    : machineId(machineId), machineType(machineType), tableSize(tableSize),
      installedLasers(std::move(installedLasers)), forcedLaserType(std::move(forcedLaserType)),
      extraMachineFlag(extraMachineFlag), extraMachineText(std::move(extraMachineText)), capabilities(capabilities)
{
}
