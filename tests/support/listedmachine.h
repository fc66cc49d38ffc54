#pragma once

// A machine added to the program's machine list (and its database) the way
// the list's own "add" does, for tests that print to it: its database id,
// or -1 when it was not added.
#include "common/machine-control/machinelist/machines.h"

#include <QSizeF>
#include <QString>

#include <optional>

struct ListedMachine
{
    QString name;
    Machine::MachineType type;
    QString address = QStringLiteral("127.0.0.1");
    QString laserType = QStringLiteral("CO2");
    QString laserPower = QStringLiteral("40");
    // The field, in inches, when not the type's default.
    std::optional<QSizeF> field = std::nullopt;
};

inline int addListedMachine(const ListedMachine &m)
{
    Machines &list = Machines::inst();
    if (!list.table())
        list.setTable(QStringLiteral("Machines"), QStringLiteral("Name"));
    auto item = list.defaultItem();
    item->set(Machine::KeyName, m.name);
    item->set(Machine::KeyType, int(m.type));
    item->set(Machine::KeyLaserType1, m.laserType);
    item->set(Machine::KeyLaserPower1, m.laserPower);
    item->set(Machine::KeyPrintingType, 0);
    item->set(Machine::KeyIPAddress, m.address);
    if (m.field)
        item->set(Machine::KeyTableSize, Machines::getTableSizeStringForDatabase(*m.field));
    if (!list.requestDatabaseAddFromQml())
        return -1;
    for (const auto &machine : list.allMachines())
        if (machine && machine->name() == m.name)
            return machine->databaseId();
    return -1;
}
