// Feeds arbitrary datagrams to the mDNS answer parser.
#include "common/machine-control/mdns/mdnsclient.h"
#include "common/machine-control/mdns/mdnspacket.h"

#include <arpa/inet.h>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Being static, the client lives on from one input to the next, so a result can depend on the
    // inputs before it.
    static MdnsClient client;
    sockaddr_in from {};
    from.sin_family = AF_INET;
    from.sin_port = htons(5353);
    inet_pton(AF_INET, "192.168.1.20", &from.sin_addr);
    client.handleDatagram(reinterpret_cast<const sockaddr *>(&from), sizeof from, data, size);
    client.discoveredMachines();

    std::string name;
    // Starting at up to 64 offsets also enters names midway through a label or pointer.
    for (size_t offset = 0; offset < size && offset < 64; ++offset)
        MdnsPacket::decodeName(data, size, offset, name, 256);
    return 0;
}
