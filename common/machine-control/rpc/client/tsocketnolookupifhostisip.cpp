#include "common/machine-control/rpc/client/tsocketnolookupifhostisip.h"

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
    if (isOpen())
        return;
    if (static_cast<unsigned>(getPort()) > 65535)
        throw TTransportException(TTransportException::BAD_ARGS, "Specified port is invalid");

    const std::string host = getHost();
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    const bool isV4 = ::inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1;
    const bool isV6 = !isV4 && ::inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1;
    if (!isV4 && !isV6) {
        qInfo().noquote() << QString::fromStdString("TSocketNoLookupIfHostIsIP looking up host " + quotedText(host));
        TSocket::open();
        keepFromChildren();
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
    keepFromChildren();
}

void TSocketNoLookupIfHostIsIP::keepFromChildren()
{
    // The transport library makes its sockets without close-on-exec: a
    // program started later (a converter) would hold the machine's
    // connection open after this one closed it.
    const int descriptor = int(getSocketFD());
    if (descriptor >= 0)
        ::fcntl(descriptor, F_SETFD, ::fcntl(descriptor, F_GETFD) | FD_CLOEXEC);
}
