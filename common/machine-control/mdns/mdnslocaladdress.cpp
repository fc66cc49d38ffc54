/*
 * Lists the IPv4 and IPv6 addresses of running adapters with their networks, and decides whether a
 * sender belongs to the network of one of them. The two halves meet in the netmask: the listing
 * leaves its family unset when the system gives no mask of the address's own family, and the check
 * then compares whole addresses. Neither half keeps state between calls.
 */
#include "common/machine-control/mdns/mdnslocaladdress.h"

#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <arpa/inet.h>
#include <netinet/in.h>

std::vector<MdnsLocalAddress> MdnsLocalAddress::systemAddresses(bool *ok)
{
    std::vector<MdnsLocalAddress> result;
    ifaddrs *list = nullptr;
    // Failure and a machine without usable adapters both give an empty result; only ok tells them
    // apart, so a caller that needs the difference has to pass it.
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
        // The family decides how many bytes to copy, as an IPv6 address structure is larger than
        // an IPv4 one.
        std::memcpy(&address.address, entry->ifa_addr,
                    family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
        if (entry->ifa_netmask && entry->ifa_netmask->sa_family == family)
            std::memcpy(&address.netmask, entry->ifa_netmask,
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

namespace {

bool samePrefix(const unsigned char *a, const unsigned char *b, const unsigned char *mask, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if ((a[i] & mask[i]) != (b[i] & mask[i]))
            return false;
    return true;
}

} // namespace

bool MdnsLocalAddress::isOnLink(const sockaddr *sender) const
{
    if (!sender || sender->sa_family != address.ss_family)
        return false;
    const bool masked = netmask.ss_family == address.ss_family;
    if (sender->sa_family == AF_INET) {
        const auto *from = reinterpret_cast<const sockaddr_in *>(sender);
        const auto *own = reinterpret_cast<const sockaddr_in *>(&address);
        // A machine that found no address server gives itself one of the
        // link-local block, on the link whatever the adapter's network.
        if ((ntohl(from->sin_addr.s_addr) & 0xffff0000u) == 0xa9fe0000u)
            return true;
        const in_addr_t mask = masked ? reinterpret_cast<const sockaddr_in *>(&netmask)->sin_addr.s_addr : INADDR_NONE;
        return (from->sin_addr.s_addr & mask) == (own->sin_addr.s_addr & mask);
    }
    const auto *from = reinterpret_cast<const sockaddr_in6 *>(sender);
    if (IN6_IS_ADDR_LINKLOCAL(&from->sin6_addr))
        return true;
    const auto *own = reinterpret_cast<const sockaddr_in6 *>(&address);
    unsigned char mask[16];
    std::memset(mask, 0xff, sizeof mask);
    if (masked)
        std::memcpy(mask, &reinterpret_cast<const sockaddr_in6 *>(&netmask)->sin6_addr, sizeof mask);
    return samePrefix(from->sin6_addr.s6_addr, own->sin6_addr.s6_addr, mask, sizeof mask);
}
