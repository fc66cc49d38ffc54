#include "common/machine-control/mdns/mdnsclient.h"

#include <QDebug>
#include <QString>

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <netdb.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

QString qs(const std::string &text)
{
    return QString::fromLocal8Bit(text.data(), int(text.size()));
}

// Texts from the network are kept as received, less control characters.
std::string printableText(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text)
        if (c >= 0x20 && c != 0x7F)
            out.push_back(char(c));
    return out;
}

// DNS names compare without regard to ASCII letter case.
bool endsWithName(const std::string &name, const std::string &suffix)
{
    if (name.size() < suffix.size())
        return false;
    const std::size_t start = name.size() - suffix.size();
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(name[start + i]);
        unsigned char b = static_cast<unsigned char>(suffix[i]);
        if (a >= 'A' && a <= 'Z')
            a = static_cast<unsigned char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<unsigned char>(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

bool isLoopbackText(const std::string &text)
{
    return text == "127.0.0.1" || text == "::1" || text == "::ffff:127.0.0.1";
}

std::string numericHost(const sockaddr *address, socklen_t length)
{
    char host[NI_MAXHOST] = {};
    if (getnameinfo(address, length, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0)
        return std::string();
    return host;
}

} // namespace

MdnsClient::MdnsClient()
{
    // TALVEX_MDNS_LOOPBACK_ONLY keeps discovery off the network (the tests'
    // programs): the loopback interfaces are never queried, so none is.
    if (qEnvironmentVariableIntValue("TALVEX_MDNS_LOOPBACK_ONLY") != 0) {
        m_addressLister = [](bool *ok) {
            *ok = true;
            return std::vector<MdnsLocalAddress>();
        };
    } else {
        m_addressLister = [](bool *ok) { return MdnsLocalAddress::systemAddresses(ok); };
    }
    m_ipv4Destination.sin_family = AF_INET;
    m_ipv4Destination.sin_port = htons(MdnsPort);
    inet_pton(AF_INET, "224.0.0.251", &m_ipv4Destination.sin_addr);
    m_ipv6Destination.sin6_family = AF_INET6;
    m_ipv6Destination.sin6_port = htons(MdnsPort);
    inet_pton(AF_INET6, "ff02::fb", &m_ipv6Destination.sin6_addr);
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

MdnsClient::~MdnsClient()
{
    if (m_wake >= 0)
        ::close(m_wake);
}

void MdnsClient::stop()
{
    m_stopped = true;
    if (m_wake >= 0) {
        const uint64_t one = 1;
        (void)!::write(m_wake, &one, sizeof one);
    }
}

void MdnsClient::setQueryDestinations(const sockaddr_in &ipv4, const sockaddr_in6 &ipv6)
{
    m_ipv4Destination = ipv4;
    m_ipv6Destination = ipv6;
}

void MdnsClient::discoverEngravers()
{
    discover(ServiceType);
}

std::vector<TalvexEngraverMdnsInfo> MdnsClient::discoveredMachines() const
{
    std::vector<TalvexEngraverMdnsInfo> result;
    for (const auto &entry : m_machines)
        if (entry.second.isComplete())
            result.push_back(entry.second);
    return result;
}

void MdnsClient::discover(const std::string &service)
{
    m_machines.clear();
    m_unknownTypesLogged = 0;
    m_strangersLogged = 0;
    if (m_stopped)
        return;
    const bool wasFailing = m_failing;
    const int result = sendQuery(service.c_str(), 255);
    m_failing = result != 0;
    if (m_failing && !wasFailing)
        qCritical().noquote() << "Attempt to discover " + qs(service) + " by mDNS failed with return code "
                                     + QString::number(result);
    else if (!m_failing && wasFailing)
        qInfo().noquote() << "mDNS discovery works again";
}

int MdnsClient::openIpv4Socket(const MdnsLocalAddress &local, int port)
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd < 0)
        return -1;
    sockaddr_in address;
    std::memcpy(&address, &local.address, sizeof address);
    address.sin_port = htons(uint16_t(port));
    const int on = 1;
    const unsigned char ttl = 1, loop = 1;
    ip_mreq membership {};
    inet_pton(AF_INET, "224.0.0.251", &membership.imr_multiaddr);
    membership.imr_interface = address.sin_addr;
    if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0
        || setsockopt(fd, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl) != 0
        || setsockopt(fd, IPPROTO_IP, IP_MULTICAST_LOOP, &loop, sizeof loop) != 0
        || setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0
        || setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &address.sin_addr, sizeof address.sin_addr) != 0
        || bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int MdnsClient::openIpv6Socket(const MdnsLocalAddress &local, int port)
{
    const int fd = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd < 0)
        return -1;
    sockaddr_in6 address;
    std::memcpy(&address, &local.address, sizeof address);
    address.sin6_port = htons(uint16_t(port));
    const int on = 1, hops = 1, loop = 1;
    // Link-local groups need the interface named on Linux.
    const unsigned interfaceIndex = local.interfaceIndex;
    ipv6_mreq membership {};
    inet_pton(AF_INET6, "ff02::fb", &membership.ipv6mr_multiaddr);
    membership.ipv6mr_interface = interfaceIndex;
    if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0
        || setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on) != 0
        || setsockopt(fd, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &hops, sizeof hops) != 0
        || setsockopt(fd, IPPROTO_IPV6, IPV6_MULTICAST_LOOP, &loop, sizeof loop) != 0
        || setsockopt(fd, IPPROTO_IPV6, IPV6_JOIN_GROUP, &membership, sizeof membership) != 0
        || setsockopt(fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &interfaceIndex, sizeof interfaceIndex) != 0
        || bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool MdnsClient::isAnswerFromLink(const sockaddr *from, const MdnsLocalAddress &local) const
{
    if (!from || from->sa_family != local.address.ss_family)
        return false;
    const uint16_t port = from->sa_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6 *>(from)->sin6_port
                                                      : reinterpret_cast<const sockaddr_in *>(from)->sin_port;
    const uint16_t asked = from->sa_family == AF_INET6 ? m_ipv6Destination.sin6_port : m_ipv4Destination.sin_port;
    return port == asked && local.isOnLink(from);
}

int MdnsClient::openClientSockets(int *sockets, int capacity, int port)
{
    bool ok = false;
    const std::vector<MdnsLocalAddress> addresses = m_addressLister ? m_addressLister(&ok)
                                                                    : std::vector<MdnsLocalAddress>();
    if (!ok) {
        if (!m_failing)
            qCritical().noquote() << "Failed to get network adapter addresses.  Return value of "
                                     + QString::number(errno) + " returned from getifaddrs";
        return 0;
    }
    int count = 0;
    m_socketAddresses.clear();
    for (const MdnsLocalAddress &address : addresses) {
        if (count >= capacity)
            break;
        const socklen_t length = address.isIpv6() ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
        const std::string text = numericHost(reinterpret_cast<const sockaddr *>(&address.address), length);
        if (isLoopbackText(text))
            continue;
        const int fd = address.isIpv6() ? openIpv6Socket(address, port) : openIpv4Socket(address, port);
        if (fd < 0)
            continue;
        sockets[count++] = fd;
        m_socketAddresses.push_back(address);
        qInfo().noquote() << (address.isIpv6() ? "Local IPv6 address: " : "Local IPv4 address: ") + qs(text);
    }
    return count;
}

int MdnsClient::sendQuery(const char *service, int recordType)
{
    int sockets[MaxSockets];
    const int count = openClientSockets(sockets, MaxSockets, 0);
    if (count <= 0) {
        // Logged once while the failure lasts: discovery tries again and
        // again on a machine without a multicast socket.
        if (!m_failing)
            qCritical() << "Failed to open any client sockets";
        return -1;
    }
    qInfo().noquote() << "Opened " + QString::number(count) + " sockets for mDNS query";

    std::vector<uint8_t> buffer(MdnsPacket::MaxDatagram);
    uint16_t type = MdnsPacket::TypePtr;
    const char *typeName = "PTR";
    if (recordType == MdnsPacket::TypeSrv) {
        type = MdnsPacket::TypeSrv;
        typeName = "SRV";
    } else if (recordType == MdnsPacket::TypeA) {
        type = MdnsPacket::TypeA;
        typeName = "A";
    } else if (recordType == MdnsPacket::TypeAaaa) {
        type = MdnsPacket::TypeAaaa;
        typeName = "AAAA";
    }
    qInfo().noquote() << "Sending mDNS query: " + QString::fromLocal8Bit(service) + " " + typeName;

    // The sockets bind port 0, never 5353: answers are asked for by unicast.
    const int length = MdnsPacket::writeQuestion(buffer.data(), buffer.size(), service, type,
                                                 MdnsPacket::ClassIn | MdnsPacket::UnicastResponse, 0);
    for (int i = 0; i < count; ++i) {
        sockaddr_storage local {};
        socklen_t localLength = sizeof local;
        getsockname(sockets[i], reinterpret_cast<sockaddr *>(&local), &localLength);
        const bool ipv6 = local.ss_family == AF_INET6;
        const sockaddr *destination = ipv6 ? reinterpret_cast<const sockaddr *>(&m_ipv6Destination)
                                           : reinterpret_cast<const sockaddr *>(&m_ipv4Destination);
        const socklen_t destinationLength = ipv6 ? sizeof m_ipv6Destination : sizeof m_ipv4Destination;
        if (length < 0
            || sendto(sockets[i], buffer.data(), std::size_t(length), 0, destination, destinationLength) < 0)
            qCritical().noquote() << "Failed to send mDNS query: " + QString::fromLocal8Bit(std::strerror(errno));
    }
    m_queryId = 0;

    qInfo() << "Reading mDNS query replies";
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        if (elapsed >= m_overallLimit)
            break;
        const auto wait = std::min(m_quietPeriod, m_overallLimit - elapsed);
        // poll, not select: a program with many descriptors open gives these
        // sockets numbers that a select() set cannot hold.
        pollfd watched[MaxSockets + 1];
        int watchedCount = 0;
        for (int i = 0; i < count; ++i)
            watched[watchedCount++] = pollfd{sockets[i], POLLIN, 0};
        if (m_wake >= 0)
            watched[watchedCount++] = pollfd{m_wake, POLLIN, 0};
        const int ready = poll(watched, nfds_t(watchedCount), int(wait.count()));
        if (ready < 0 && errno == EINTR && !m_stopped)
            continue; // a signal of the process (a child program ending) is no end of the replies
        if (ready <= 0 || m_stopped)
            break;
        for (int i = 0; i < count; ++i) {
            if (!(watched[i].revents & POLLIN))
                continue;
            sockaddr_storage from {};
            socklen_t fromLength = sizeof from;
            const ssize_t got = recvfrom(sockets[i], buffer.data(), buffer.size(), 0,
                                         reinterpret_cast<sockaddr *>(&from), &fromLength);
            // Anyone who learns the socket's port can send to it: what does
            // not come from the mDNS port of a host on that network is no
            // machine's answer (taken in, it listed a machine at an address
            // of the sender's choosing, or one beyond the shop's network).
            if (got > 0 && std::size_t(i) < m_socketAddresses.size()
                && !isAnswerFromLink(reinterpret_cast<sockaddr *>(&from), m_socketAddresses[std::size_t(i)])) {
                if (m_strangersLogged < MaxUnknownTypeWarnings) {
                    ++m_strangersLogged;
                    qWarning().noquote() << "Ignored an mDNS answer from "
                                                + qs(addressText(reinterpret_cast<sockaddr *>(&from), fromLength))
                                                + ": not from the mDNS port of a host on the local network";
                }
                continue;
            }
            if (got > 0)
                handleDatagram(reinterpret_cast<sockaddr *>(&from), fromLength, buffer.data(), std::size_t(got));
        }
    }

    for (int i = 0; i < count; ++i)
        ::close(sockets[i]);
    qInfo() << "Closed MDNS query sockets";
    return 0;
}

void MdnsClient::handleDatagram(const sockaddr *from, socklen_t fromLength, const uint8_t *data, std::size_t size)
{
    if (!from || !data)
        return;
    MdnsPacket::walkRecords(data, size, m_queryId, [&](const MdnsPacket::Record &record) {
        handleRecord(from, fromLength, record.section, record.type, record.rclass, record.ttl, data, size,
                     record.nameOffset, record.nameLength, record.dataOffset, record.dataLength);
    });
}

std::string MdnsClient::addressText(const sockaddr *from, socklen_t fromLength)
{
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (!from || getnameinfo(from, fromLength, host, sizeof host, service, sizeof service,
                             NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return std::string();
    std::string text;
    if (from->sa_family == AF_INET6)
        text = service[0] ? "[" + std::string(host) + "]:" + service : std::string(host);
    else
        text = service[0] ? std::string(host) + ":" + service : std::string(host);
    if (text.size() > 63)
        text.resize(63);
    return text;
}

std::string MdnsClient::hostOfAddressText(const std::string &text)
{
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        return close == std::string::npos ? text : text.substr(0, close + 1);
    }
    const std::size_t colon = text.rfind(':');
    return colon == std::string::npos ? text : text.substr(0, colon);
}

bool MdnsClient::parseNumber(const std::string &text, int32_t &value)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r')))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    uint64_t number = 0;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        number = number * 10 + uint64_t(text[pos] - '0');
        if (number > uint64_t(INT32_MAX))
            return false;
        ++pos;
        ++digits;
    }
    if (digits == 0 || (negative && number != 0))
        return false;
    value = int32_t(number);
    return true;
}

void MdnsClient::applyTxt(TalvexEngraverMdnsInfo &info, const std::string &key, const std::string &rawValue)
{
    if (rawValue.empty()) {
        qWarning().noquote() << "Unexpected empty value while parsing TXT record." + QStringLiteral(" key = ")
                                    + qs(key) + QStringLiteral(" value = ");
        return;
    }
    const std::string value = printableText(rawValue);
    if (key == "serial_number") {
        info.serialNumber = value;
    } else if (key == "machine_type") {
        info.machineType = value;
    } else if (key == "laser_type_1") {
        info.laserType1 = value;
    } else if (key == "laser_type_2") {
        info.laserType2 = value;
    } else if (key == "ipv6") {
        info.ipAddressAlternative = value;
    } else if (key == "field_width" || key == "field_height") {
        int32_t number = 0;
        if (!parseNumber(value, number)) {
            qCritical().noquote() << "Unable to parse " + qs(value) + " to uint32_t.";
            number = 0;
        }
        (key == "field_width" ? info.fieldWidth : info.fieldHeight) = number;
    }
}

int MdnsClient::handleRecord(const sockaddr *from, socklen_t fromLength, MdnsPacket::Section section,
                             uint16_t type, uint16_t rclass, uint32_t ttl, const uint8_t *data, std::size_t size,
                             std::size_t nameOffset, std::size_t nameLength,
                             std::size_t recordOffset, std::size_t recordLength)
{
    (void)rclass;
    (void)nameLength;
    if (!data || recordOffset > size || recordLength > size - recordOffset)
        return 0;

    const std::string sender = addressText(from, fromLength);
    std::string entryName;
    const bool named = MdnsPacket::decodeName(data, size, nameOffset, entryName, 256);

    // Only the engraver service's own records describe a machine: the PTR of
    // the service type, and the SRV and TXT of one of its instances. A host
    // that offers other services as well answers with their records beside
    // ours; taken in, they gave the machine another service's instance name
    // or port, and senders of no engraver at all took the places of machines.
    const std::string service = std::string(ServiceType) + ".";
    const bool ours = named
                      && (type == MdnsPacket::TypePtr ? entryName.size() == service.size()
                                                            && endsWithName(entryName, service)
                                                      : entryName.size() > service.size() + 1
                                                            && endsWithName(entryName, "." + service));
    if (type == MdnsPacket::TypeA || type == MdnsPacket::TypeAaaa)
        return 0; // the machine's address is the sender's; nothing to keep
    if (type != MdnsPacket::TypePtr && type != MdnsPacket::TypeSrv && type != MdnsPacket::TypeTxt) {
        // Responders add records of other kinds to every answer (NSEC and
        // the like), and a host can answer again and again for the whole of
        // a discovery: the first few of a discovery are logged, not each one
        // of a flood, which wrote its lines to the log without end.
        if (m_unknownTypesLogged >= MaxUnknownTypeWarnings)
            return 0;
        ++m_unknownTypesLogged;
        static const char *const names[] = {"question", "answer", "authority", "additional"};
        qWarning().noquote() << QStringLiteral("Unknown MDNS record type encountered.  ")
                                    + QStringLiteral("entrytype = ") + names[int(section)]
                                    + QStringLiteral(" entrystr = ") + qs(printableText(entryName));
        return 0;
    }
    if (!ours)
        return 0;
    // A record with a time to live of 0 says goodbye to that record alone.
    // The goodbye of the PTR withdraws the service (the machine is shutting
    // down or leaving the network): it is no machine to offer, until a later
    // announcement brings it back. The goodbye of the SRV at the port known
    // leaves the machine without a port until its new SRV comes; one of
    // another port, or of a TXT, is of a record the machine has replaced (a
    // port or a description that changed), in any order beside the new one.
    // Each taken as the end of the machine, a machine that changed its port
    // lost what it had told and was not offered.
    if (ttl == 0) {
        const auto known = m_machines.find(sender);
        if (known == m_machines.end())
            return 0;
        if (type == MdnsPacket::TypePtr)
            m_machines.erase(known);
        else if (type == MdnsPacket::TypeSrv && recordLength >= 8
                 && known->second.port == MdnsPacket::read16(data + recordOffset + 4))
            known->second.port = 0;
        return 0;
    }

    auto it = m_machines.find(sender);
    if (it == m_machines.end()) {
        if (m_machines.size() >= MaxSenders)
            return 0;
        TalvexEngraverMdnsInfo info;
        info.ipAddress = hostOfAddressText(sender);
        it = m_machines.emplace(sender, info).first;
    }
    TalvexEngraverMdnsInfo &info = it->second;

    switch (type) {
    case MdnsPacket::TypePtr: {
        std::string target;
        if (!MdnsPacket::decodeName(data, size, recordOffset, target, 256))
            break;
        // The instance name: the target less ".<service type>." (28 characters).
        const std::size_t suffix = service.size() + 1;
        info.name = target.size() > suffix && endsWithName(target, "." + service)
                        ? printableText(target.substr(0, target.size() - suffix))
                        : std::string();
        break;
    }
    case MdnsPacket::TypeSrv:
        if (recordLength >= 8)
            info.port = MdnsPacket::read16(data + recordOffset + 4);
        break;
    case MdnsPacket::TypeTxt:
        MdnsPacket::decodeTxt(data, size, recordOffset, recordLength,
                              [&](const std::string &key, const std::string &value) { applyTxt(info, key, value); },
                              int(MaxTxtStrings));
        break;
    default:
        break;
    }
    return 0;
}
