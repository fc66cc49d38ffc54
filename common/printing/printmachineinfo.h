#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/machine-control/machines/machinerpccapabilities.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariant>

// The target machine as the print workers get it.
struct PrintMachineInfo
{
    PrintMachineInfo(int machineId, Machine::MachineType type, const QSizeF &tableSize, QList<QVariant> list,
                     const QString &forcedLaserType, bool flag, QString text, MachineRpcCapabilities capabilities)
        : machineId(machineId), type(type), tableSize(tableSize), list(std::move(list)),
          forcedLaserType(forcedLaserType), flag(flag), text(std::move(text)), capabilities(capabilities)
    {
    }

    int machineId;
    Machine::MachineType type;
    QSizeF tableSize;
    QList<QVariant> list;
    QString forcedLaserType;
    bool flag;
    QString text;
    MachineRpcCapabilities capabilities;
};
