#pragma once

// The machine's side of a relay's connection in the tests: a listening
// socket on 127.0.0.1 (port chosen by the system) whose connections come as
// Thrift sockets, for the client generated from our interface definitions.
#include <thrift/transport/TSocket.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

class MachineListener
{
public:
    explicit MachineListener(int backlog = 4)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
        ::listen(m_fd, backlog);
        socklen_t length = sizeof(address);
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~MachineListener() { ::close(m_fd); }
    MachineListener(const MachineListener &) = delete;
    MachineListener &operator=(const MachineListener &) = delete;
    int port() const { return m_port; }
    // The next connection, its reads and writes bounded to 20 s; empty after
    // the wait.
    std::shared_ptr<apache::thrift::transport::TSocket> accept(int waitMs = 20000)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, waitMs) != 1)
            return {};
        auto socket = std::make_shared<apache::thrift::transport::TSocket>(::accept(m_fd, nullptr, nullptr));
        socket->setRecvTimeout(20000);
        socket->setSendTimeout(20000);
        return socket;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};
