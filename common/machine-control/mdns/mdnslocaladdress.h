#pragma once

#include <sys/socket.h>

#include <functional>
#include <string>
#include <vector>

// One unicast address of a local network adapter that can carry mDNS.
struct MdnsLocalAddress
{
    sockaddr_storage address {};   // sockaddr_in or sockaddr_in6, port 0
    unsigned interfaceIndex = 0;
    std::string interfaceName;

    bool isIpv6() const { return address.ss_family == AF_INET6; }

    // The addresses of the adapters that are up (getifaddrs), in the system's
    // order; tunnel adapters of the Teredo kind are left out.
    static std::vector<MdnsLocalAddress> systemAddresses(bool *ok = nullptr);
};

using MdnsAddressLister = std::function<std::vector<MdnsLocalAddress>(bool *ok)>;
