#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <unistd.h>

#include <cstdint>
#include <string>

// A listening TCP socket on a loopback address ("127.0.0.N") at *port, or at
// a port the system chooses when *port is 0; the port is stored in *port. A
// receive buffer > 0 is set before listening (a small one makes a sender
// block early). Returns the socket, or -1.
inline int listenOnLoopbackAddress(const char *address, std::uint16_t *port, int backlog, int receiveBuffer = 0)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    if (::inet_pton(AF_INET, address, &a.sin_addr) != 1 || (ntohl(a.sin_addr.s_addr) >> 24) != 127)
        return -1;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    a.sin_port = htons(*port);
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(fd, backlog) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return fd;
}

// The same on 127.0.0.1 at a port the system chooses.
inline int listenOnLoopback(std::uint16_t *port, int backlog, int receiveBuffer = 0)
{
    *port = 0;
    return listenOnLoopbackAddress("127.0.0.1", port, backlog, receiveBuffer);
}

// Everything a peer sends on a connection until it closes it; closes fd.
inline std::string readUntilClosed(int fd)
{
    std::string got;
    char buf[65536];
    ssize_t r;
    while ((r = ::read(fd, buf, sizeof buf)) > 0)
        got.append(buf, std::size_t(r));
    ::close(fd);
    return got;
}
