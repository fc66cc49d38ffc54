#pragma once

#include "common/machine-control/mdns/mdnslocaladdress.h"
#include "common/machine-control/mdns/mdnspacket.h"
#include "common/machine-control/mdns/talvexengravermdnsinfo.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <vector>

// Finds the engravers on the local network: sends one PTR question for
// "_talvexengraver._tcp.local" from every usable local address, reads the
// answers until the network has been quiet for a while, and merges the
// records of each sender into one TalvexEngraverMdnsInfo.
// One discovery at a time; no reading of the results while one runs.
class MdnsClient
{
public:
    static constexpr const char *ServiceType = "_talvexengraver._tcp.local";
    static constexpr int MaxSockets = 32;
    static constexpr uint16_t MdnsPort = 5353;
    static constexpr std::size_t MaxSenders = 256;
    static constexpr std::size_t MaxTxtStrings = 128;
    // Records of kinds the client does not read, logged per discovery.
    static constexpr int MaxUnknownTypeWarnings = 10;

    MdnsClient();
    virtual ~MdnsClient();

    void discoverEngravers();
    // Ends a running discovery at once and makes later ones return at once.
    // Any thread may call it.
    void stop();
    // Whether the last discovery could not query at all (no usable socket).
    bool lastDiscoveryFailed() const { return m_failing; }
    std::vector<TalvexEngraverMdnsInfo> discoveredMachines() const;
    void discover(const std::string &service);
    int sendQuery(const char *service, int recordType);
    int openClientSockets(int *sockets, int capacity, int port);

    // Handles one received datagram: every record goes to handleRecord.
    void handleDatagram(const sockaddr *from, socklen_t fromLength, const uint8_t *data, std::size_t size);

    int handleRecord(const sockaddr *from, socklen_t fromLength, MdnsPacket::Section section,
                     uint16_t type, uint16_t rclass, uint32_t ttl, const uint8_t *data, std::size_t size,
                     std::size_t nameOffset, std::size_t nameLength,
                     std::size_t recordOffset, std::size_t recordLength);

    // A discovery ends when no datagram came for the quiet period (10 s), and
    // in any case after the overall limit, even if answers keep coming.
    void setQuietPeriod(std::chrono::milliseconds period) { m_quietPeriod = period; }
    void setOverallLimit(std::chrono::milliseconds limit) { m_overallLimit = limit; }
    // Where the local addresses come from (the system's adapters by default).
    void setAddressLister(MdnsAddressLister lister) { m_addressLister = std::move(lister); }
    // Where questions go (224.0.0.251 / ff02::fb port 5353 by default).
    void setQueryDestinations(const sockaddr_in &ipv4, const sockaddr_in6 &ipv6);

    // The sender's address as text: "a.b.c.d:port" or "[host]:port".
    static std::string addressText(const sockaddr *from, socklen_t fromLength);
    // The address text without its port: "a.b.c.d" or "[host]".
    static std::string hostOfAddressText(const std::string &text);
    // A TXT number: leading blanks, an optional sign, decimal digits up to the
    // first other character; false when there are none or it is out of range.
    static bool parseNumber(const std::string &text, int32_t &value);

private:
    int openIpv4Socket(const MdnsLocalAddress &address, int port);
    int openIpv6Socket(const MdnsLocalAddress &address, int port);
    void applyTxt(TalvexEngraverMdnsInfo &info, const std::string &key, const std::string &value);
    // Whether a datagram that reached the socket of `local` is an answer to
    // our question: from the port questions go to, and from that network.
    bool isAnswerFromLink(const sockaddr *from, const MdnsLocalAddress &local) const;

    std::map<std::string, TalvexEngraverMdnsInfo> m_machines;
    std::chrono::milliseconds m_quietPeriod {10000};
    std::chrono::milliseconds m_overallLimit {60000};
    MdnsAddressLister m_addressLister;
    sockaddr_in m_ipv4Destination {};
    sockaddr_in6 m_ipv6Destination {};
    uint16_t m_queryId = 0;
    // Wakes a waiting discovery when stop() is called.
    int m_wake = -1;
    std::atomic<bool> m_stopped{false};
    // A failure is logged when it starts, not again while it lasts.
    bool m_failing = false;
    int m_unknownTypesLogged = 0;
    // The local address of every socket opened for the discovery, in order.
    std::vector<MdnsLocalAddress> m_socketAddresses;
    int m_strangersLogged = 0;
};
