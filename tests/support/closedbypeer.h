#pragma once

#include <poll.h>
#include <sys/socket.h>

// Whether the other end has closed the connected socket (within the wait, in
// milliseconds; 0 looks once). Bytes still unread do not count as the end.
inline bool closedByPeer(int fd, int waitMs)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0)
        return false;
    char byte;
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0 || (p.revents & (POLLHUP | POLLERR));
}
