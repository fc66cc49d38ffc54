#include "common/machine-control/machinelist/machinemoves.h"

#include "common/database/dbmain.h"
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/machines/machine.h"
#include "common/utilities/networking/machineaddress.h"

#include <QDebug>
#include <QHash>
#include <QSet>

namespace {

QString serialKey(const QString &serial)
{
    return serial.trimmed().toLower();
}

// The address a machine is reached at, for comparing: "192.168.001.010" is
// 192.168.1.10.
QString reachedAt(const QString &address)
{
    return MachineAddress::connectionAddress(address.trimmed());
}

// Discoveries follow each other every few seconds: a refusal is logged once
// for each machine and address, not at every one.
bool firstTimeTold(const QString &what)
{
    static QSet<QString> told;
    if (told.contains(what))
        return false;
    told.insert(what);
    return true;
}

struct Announced
{
    QSet<QString> addresses;
    QSet<int> types;
};

} // namespace

std::vector<MachineMoves::Move> MachineMoves::movesOf(const std::vector<TalvexEngraverMdnsInfo> &found,
                                                      const QList<std::shared_ptr<Machine>> &machines)
{
    // Every address each serial number was announced from, with the models
    // it was announced as.
    QHash<QString, Announced> announced;
    for (const TalvexEngraverMdnsInfo &record : found) {
        const QString serial = serialKey(QString::fromStdString(record.serialNumber));
        const QString address = reachedAt(QString::fromStdString(record.ipAddress));
        if (serial.isEmpty() || address.isEmpty())
            continue;
        Announced &a = announced[serial];
        a.addresses.insert(address);
        a.types.insert(MdnsInfoModel::mdnsStringToMachineType(QString::fromStdString(record.machineType)));
    }
    // How many configured machines each serial number names: a number that
    // two machines have says nothing of which one moved.
    QHash<QString, int> configuredSerials;
    for (const auto &machine : machines)
        if (machine)
            ++configuredSerials[serialKey(machine->serialNumber())];

    std::vector<Move> moves;
    for (const auto &machine : machines) {
        if (!machine || machine->printingType() != 0)
            continue;
        const QString serial = serialKey(machine->serialNumber());
        if (serial.isEmpty() || configuredSerials.value(serial) != 1)
            continue;
        const auto it = announced.constFind(serial);
        if (it == announced.cend())
            continue;
        const QString from = reachedAt(machine->ipAddress());
        // Still answering where it is stored, or heard at two places: the
        // row stays as it is.
        if (it->addresses.size() != 1 || it->addresses.contains(from))
            continue;
        const QString to = *it->addresses.cbegin();
        if (it->types.size() != 1 || *it->types.cbegin() != machine->type() || machine->type() < 0) {
            if (firstTimeTold(QStringLiteral("model|%1|%2").arg(machine->databaseId()).arg(to)))
                qWarning() << "A machine announcing the serial number of" << machine->name() << "at" << to
                           << "is of another model: the machine's address is kept";
            continue;
        }
        moves.push_back(Move{machine->databaseId(), machine->name(), machine->ipAddress(), to});
    }
    // An address another machine keeps is taken over only when that machine
    // leaves it in the same discovery (two machines that swapped addresses).
    QSet<int> moving;
    for (const Move &move : moves)
        moving.insert(move.machineId);
    std::vector<Move> sound;
    for (const Move &move : moves) {
        bool kept = false;
        for (const auto &machine : machines)
            kept = kept
                   || (machine && !moving.contains(machine->databaseId()) && machine->printingType() == 0
                       && reachedAt(machine->ipAddress()) == move.to);
        if (kept) {
            if (firstTimeTold(QStringLiteral("taken|%1|%2").arg(move.machineId).arg(move.to)))
                qWarning() << "The machine" << move.name << "announces itself at" << move.to
                           << ", the address of another configured machine: its address is kept";
            continue;
        }
        sound.push_back(move);
    }
    return sound;
}

int MachineMoves::follow(const std::vector<TalvexEngraverMdnsInfo> &found)
{
    Machines &list = Machines::inst();
    const std::vector<Move> moves = movesOf(found, list.allMachines());
    if (moves.empty())
        return 0;
    const std::shared_ptr<MachineTable> table = DBMain::inst().machineTable();
    int stored = 0;
    for (const Move &move : moves) {
        if (!table || !table->selectFirst(Machine::KeyID, move.machineId, WHERE_EQUAL)) {
            qCritical() << "The new address" << move.to << "of the machine" << move.name
                        << "could not be stored: its row is not in the database";
            continue;
        }
        // Only the address is written and shown anew: the rest of the row is
        // the operator's (or the other program's) to change.
        const EntryStructure before = table->structure().idAnd({Machine::KeyIPAddress});
        table->set(Machine::KeyIPAddress, move.to);
        const EntryStructure after = table->structure().idAnd({Machine::KeyIPAddress});
        if (!table->save(after)) {
            qCritical() << "The new address" << move.to << "of the machine" << move.name
                        << "could not be stored: the database refused";
            table->selectFirst(Machine::KeyID, move.machineId, WHERE_EQUAL);
            continue;
        }
        qInfo().noquote() << QStringLiteral("The machine %1 moved from %2 to %3: its prints go to %3 now")
                                 .arg(move.name, move.from, move.to);
        list.refreshMachine(move.machineId, before, after);
        if (const auto machine = list.machineFromId(move.machineId))
            machine->updateRpcIpAddress();
        ++stored;
    }
    if (stored > 0)
        emit list.signal_synchronize();
    return stored;
}
