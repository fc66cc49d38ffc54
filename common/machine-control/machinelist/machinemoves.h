#pragma once

#include "common/machine-control/mdns/talvexengravermdnsinfo.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Machine;

// Networked machines that were given another address (by DHCP) and announce
// themselves there: their rows follow them, so that prints and the machine's
// links go where the machine now is. Announcements are outside input, so an
// address is taken over only from a sound one: the machine's own serial
// number and model, announced by that one sender alone, at an address that
// no other configured machine keeps.
class MachineMoves
{
public:
    struct Move
    {
        int machineId = -1;
        QString name;
        QString from;
        QString to;
    };

    // The moves the announcements of one discovery give (IPv4 senders that
    // passed the client's checks) for the configured machines.
    static std::vector<Move> movesOf(const std::vector<TalvexEngraverMdnsInfo> &found,
                                     const QList<std::shared_ptr<Machine>> &machines);
    // Stores each move of the machine list's machines, shows it in the list,
    // points the machine's link at the new address and tells the other
    // program; the number of moves stored.
    static int follow(const std::vector<TalvexEngraverMdnsInfo> &found);
};
