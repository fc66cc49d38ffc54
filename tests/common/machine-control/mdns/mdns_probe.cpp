// Runs one discovery with the system's adapters and prints each machine
// found as "address|name|port|type|laser 1|laser 2|serial|width|height".
// Arguments: quiet period and overall limit in milliseconds.
#include "common/machine-control/mdns/mdnsclient.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    MdnsClient client;
    if (argc > 1)
        client.setQuietPeriod(std::chrono::milliseconds(std::atoi(argv[1])));
    if (argc > 2)
        client.setOverallLimit(std::chrono::milliseconds(std::atoi(argv[2])));
    client.discoverEngravers();
    for (const TalvexEngraverMdnsInfo &m : client.discoveredMachines())
        std::printf("%s|%s|%d|%s|%s|%s|%s|%d|%d\n", m.ipAddress.c_str(), m.name.c_str(), m.port,
                    m.machineType.c_str(), m.laserType1.c_str(), m.laserType2.c_str(), m.serialNumber.c_str(),
                    m.fieldWidth, m.fieldHeight);
    return 0;
}
