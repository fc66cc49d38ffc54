#pragma once

#include <cstdint>
#include <string>

// One machine found on the network by mDNS.
struct TalvexEngraverMdnsInfo
{
    std::string ipAddress;              // sender's address without its port
    std::string name;                   // instance name of the PTR target
    int32_t port = 0;                   // SRV port; 0 until one arrives
    std::string machineType;            // TXT "machine_type"
    std::string laserType1;             // TXT "laser_type_1"
    std::string laserType2;             // TXT "laser_type_2"
    std::string ipAddressAlternative;   // TXT "ipv6"
    std::string serialNumber;           // TXT "serial_number"
    int32_t fieldWidth = 0;             // TXT "field_width", inches
    int32_t fieldHeight = 0;            // TXT "field_height", inches

    // Address, machine type, first laser and port are known.
    bool isComplete() const
    {
        return !ipAddress.empty() && !machineType.empty() && !laserType1.empty() && port != 0;
    }
};
