#include "common/machine-control/rpc/client/tsocketnolookupifhostisip.h"

#include "common/utilities/networking/machineaddress.h"

#include <QDebug>

#include <thrift/transport/TTransportException.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <cstring>
#include <iomanip>
#include <netdb.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>

using apache::thrift::transport::TTransportException;

namespace {
std::string quotedText(const std::string &text)
{
    std::ostringstream out;
    out << std::quoted(text);
    return out.str();
}
} // namespace

TSocketNoLookupIfHostIsIP::TSocketNoLookupIfHostIsIP(const std::string &host, int port,
                                                     std::shared_ptr<apache::thrift::TConfiguration> config)
    : TSocket(host, port, std::move(config))
{
}

void TSocketNoLookupIfHostIsIP::open()
{
    m_phase = Phase::None;
    if (isOpen())
        return;
    if (static_cast<unsigned>(getPort()) > 65535)
        throw TTransportException(TTransportException::BAD_ARGS, "Specified port is invalid");

    // An address typed with leading zeros in its groups is the machine's
    // own, not the octal one the name lookup would read.
    const std::string host =
        MachineAddress::connectionAddress(QString::fromStdString(getHost())).toStdString();
    // No address (one of digits and dots of another shape): no lookup, which
    // would take the empty name for this computer.
    if (host.empty())
        throw TTransportException(TTransportException::NOT_OPEN,
                                  "Not a machine address: " + quotedText(getHost()));
    if (MachineAddress::keptOffTheNetwork(QString::fromStdString(host)))
        throw TTransportException(TTransportException::NOT_OPEN,
                                  "Kept off the network (loopback only): " + quotedText(host));
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    const bool isV4 = ::inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1;
    const bool isV6 = !isV4 && ::inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1;
    if (!isV4 && !isV6) {
        qInfo().noquote() << QString::fromStdString("TSocketNoLookupIfHostIsIP looking up host " + quotedText(host));
        TSocket::open();
        keepFromChildren(*this);
        return;
    }

    qInfo().noquote() << QString::fromStdString("TSocketNoLookupIfHostIsIP host is already a valid IP address "
                                                 + quotedText(host));
    addrinfo info{};
    info.ai_socktype = SOCK_STREAM;
    info.ai_protocol = IPPROTO_TCP;
    if (isV4) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(static_cast<uint16_t>(getPort()));
        info.ai_family = AF_INET;
        info.ai_addr = reinterpret_cast<sockaddr *>(&v4);
        info.ai_addrlen = sizeof(v4);
    } else {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(static_cast<uint16_t>(getPort()));
        info.ai_family = AF_INET6;
        info.ai_addr = reinterpret_cast<sockaddr *>(&v6);
        info.ai_addrlen = sizeof(v6);
    }
    try {
        openConnection(&info);
    } catch (const TTransportException &) {
        close();
        throw;
    }
    keepFromChildren(*this);
}

void TSocketNoLookupIfHostIsIP::keepFromChildren(apache::thrift::transport::TSocket &socket)
{
    const int descriptor = int(socket.getSocketFD());
    if (descriptor >= 0)
        ::fcntl(descriptor, F_SETFD, ::fcntl(descriptor, F_GETFD) | FD_CLOEXEC);
}

void TSocketNoLookupIfHostIsIP::close()
{
    std::lock_guard<std::mutex> lock(m_descriptorMutex);
    TSocket::close();
}

void TSocketNoLookupIfHostIsIP::abort()
{
    std::lock_guard<std::mutex> lock(m_descriptorMutex);
    const int descriptor = int(getSocketFD());
    if (descriptor >= 0)
        ::shutdown(descriptor, SHUT_RDWR);
}

void TSocketNoLookupIfHostIsIP::account(Phase phase, uint32_t bytes)
{
    const auto now = std::chrono::steady_clock::now();
    if (m_phase != phase) {
        m_phase = phase;
        m_phaseStart = now;
        m_phaseBytes = 0;
    }
    m_phaseBytes += bytes;
    if (m_leastBytesPerSecond <= 0)
        return;
    // The first wait may take the whole time-out (the machine works on the
    // call before it answers); a second of grace for what follows at once.
    const int64_t firstWaitMs = phase == Phase::Reading ? recvTimeout_ : sendTimeout_;
    const int64_t allowedMs = firstWaitMs + 1000 + m_phaseBytes * 1000 / m_leastBytesPerSecond;
    const int64_t elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_phaseStart).count();
    if (elapsedMs > allowedMs)
        throw TTransportException(TTransportException::TIMED_OUT,
                                  phase == Phase::Reading ? "The machine's answer comes too slowly"
                                                          : "The machine takes the request too slowly");
}

uint32_t TSocketNoLookupIfHostIsIP::read(uint8_t *buf, uint32_t len)
{
    if (m_phase != Phase::Reading)
        account(Phase::Reading, 0);
    const uint32_t got = TSocket::read(buf, len);
    account(Phase::Reading, got);
    return got;
}

void TSocketNoLookupIfHostIsIP::write(const uint8_t *buf, uint32_t len)
{
    if (m_phase != Phase::Writing)
        account(Phase::Writing, 0);
    // As the library's socket does, a piece at a time, so that the pace is
    // checked within a large request too.
    uint32_t sent = 0;
    while (sent < len) {
        const uint32_t piece = write_partial(buf + sent, len - sent);
        if (piece == 0)
            throw TTransportException(TTransportException::TIMED_OUT, "send timeout expired");
        sent += piece;
        account(Phase::Writing, piece);
    }
}
