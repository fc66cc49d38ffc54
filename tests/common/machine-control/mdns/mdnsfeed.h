#pragma once

// Answers handed to an mDNS client as if they had come from the mDNS port
// of an IPv4 host, for the tests of what the programs make of them.
#include "common/machine-control/mdns/mdnsclient.h"
#include "tests/common/machine-control/mdns/mdnstestpackets.h"

#include <arpa/inet.h>

#include <string>
#include <vector>

namespace MdnsTestPackets {

inline void feed(MdnsClient &client, const char *host, const std::vector<uint8_t> &packet)
{
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_port = htons(5353);
    inet_pton(AF_INET, host, &from.sin_addr);
    client.handleDatagram(reinterpret_cast<const sockaddr *>(&from), sizeof from, packet.data(), packet.size());
}

// The answer of an engraver of that model telling its serial number.
inline std::vector<uint8_t> engraver(const std::string &name, const std::string &serial,
                                     const std::string &machineType = "DUMO_24_24_TT",
                                     const std::string &laser1 = "TALVEX_MODEL_A", const std::string &laser2 = "")
{
    return response({ptr(name)}, {srv(9191)},
                    {txt({"serial_number=" + serial, "machine_type=" + machineType, "laser_type_1=" + laser1,
                          "laser_type_2=" + laser2, "field_width=24", "field_height=12"})});
}

} // namespace MdnsTestPackets
