#pragma once

#include <sys/socket.h>

#include <functional>
#include <string>
#include <vector>

// One unicast address of a local network adapter that can carry mDNS.
struct MdnsLocalAddress
{
    sockaddr_storage address {};   // sockaddr_in or sockaddr_in6, port 0
    // The mask of the adapter's network (same family as the address); a
    // missing one counts as the address alone.
    sockaddr_storage netmask {};
    unsigned interfaceIndex = 0;
    std::string interfaceName;

    bool isIpv6() const { return address.ss_family == AF_INET6; }
    // Whether a sender lies on this address's own network: in its subnet,
    // or an IPv6 link-local address. Replies from anywhere else did not come
    // from a machine beside us.
    bool isOnLink(const sockaddr *sender) const;

    // The addresses of the adapters that are up (getifaddrs), in the system's
    // order; tunnel adapters of the Teredo kind are left out.
    static std::vector<MdnsLocalAddress> systemAddresses(bool *ok = nullptr);
};

using MdnsAddressLister = std::function<std::vector<MdnsLocalAddress>(bool *ok)>;
