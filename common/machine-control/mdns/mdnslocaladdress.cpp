#include "common/machine-control/mdns/mdnslocaladdress.h"

#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

std::vector<MdnsLocalAddress> MdnsLocalAddress::systemAddresses(bool *ok)
{
    std::vector<MdnsLocalAddress> result;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0 || !list) {
        if (ok)
            *ok = false;
        return result;
    }
    for (ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || !entry->ifa_name)
            continue;
        if (!(entry->ifa_flags & IFF_UP) || !(entry->ifa_flags & IFF_RUNNING))
            continue;
        if (std::strncmp(entry->ifa_name, "teredo", 6) == 0)
            continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6)
            continue;
        MdnsLocalAddress address;
        std::memcpy(&address.address, entry->ifa_addr,
                    family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
        address.interfaceIndex = if_nametoindex(entry->ifa_name);
        address.interfaceName = entry->ifa_name;
        result.push_back(address);
    }
    freeifaddrs(list);
    if (ok)
        *ok = true;
    return result;
}
