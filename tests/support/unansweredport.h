#pragma once

// A port on 127.0.0.1 whose listener never takes a connection and whose
// queue of connections is full: the system drops a connection asked for
// there without a word (neither taken nor refused), so that the asker waits
// until it gives the connection up, as with a machine that is switched off
// on the network. Loopback only; held until the object goes.
#include "tests/support/loopbacklistener.h"

#include <QDeadlineTimer>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

class UnansweredPort
{
public:
    UnansweredPort()
    {
        m_listening = listenOnLoopback(&m_port, 1);
        // The connections of the queue: each made while there is room, and
        // counted there once its handshake has ended.
        for (int i = 0; m_listening >= 0 && i < 16 && !full(); ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0)
                break;
            m_queued.push_back(fd);
            const timeval bound{10, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(m_port);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
                break;
            const QDeadlineTimer counted(10000);
            while (queueLength() < m_queued.size() && !counted.hasExpired())
                QThread::msleep(5);
        }
        if (!full())
            m_port = 0;
    }
    ~UnansweredPort()
    {
        for (const int fd : m_queued)
            ::close(fd);
        if (m_listening >= 0)
            ::close(m_listening);
    }
    UnansweredPort(const UnansweredPort &) = delete;
    UnansweredPort &operator=(const UnansweredPort &) = delete;

    // 0 when the port could not be made so.
    std::uint16_t port() const { return m_port; }

private:
    // The connections waiting in the listener's queue, and how many it
    // takes beyond which it drops those asked for.
    bool queueInfo(tcp_info &info) const
    {
        socklen_t length = sizeof info;
        return m_listening >= 0 && ::getsockopt(m_listening, IPPROTO_TCP, TCP_INFO, &info, &length) == 0;
    }
    std::size_t queueLength() const
    {
        tcp_info info{};
        return queueInfo(info) ? info.tcpi_unacked : 0;
    }
    bool full() const
    {
        tcp_info info{};
        return queueInfo(info) && info.tcpi_unacked > info.tcpi_sacked;
    }

    int m_listening = -1;
    std::uint16_t m_port = 0;
    std::vector<int> m_queued;
};
