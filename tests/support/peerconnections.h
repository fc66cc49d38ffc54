#pragma once

#include <QDir>
#include <QString>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <utility>

// The descriptors of this process connected to a port, and how many of them
// are not close-on-exec (every program started meanwhile would hold that
// connection open after the program closed it).
inline std::pair<int, int> connectionsTo(int port)
{
    int all = 0, handedOn = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &entry : fds.entryList(QDir::Files | QDir::System)) {
        const int fd = entry.toInt();
        sockaddr_storage peer {};
        socklen_t length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
            continue;
        int peerPort = -1;
        if (peer.ss_family == AF_INET)
            peerPort = ntohs(reinterpret_cast<sockaddr_in *>(&peer)->sin_port);
        else if (peer.ss_family == AF_INET6)
            peerPort = ntohs(reinterpret_cast<sockaddr_in6 *>(&peer)->sin6_port);
        if (peerPort != port)
            continue;
        ++all;
        handedOn += !(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    }
    return {all, handedOn};
}
