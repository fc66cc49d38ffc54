#pragma once

// A machine that takes raw print data over TCP, for the tests: it takes
// connections on a loopback address and keeps everything each one delivered
// until the sender closed it, in the order the connections came.
#include "tests/support/loopbacklistener.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RawListener
{
public:
    // On 127.0.0.1 at a port the system chooses, or on a loopback address
    // and port of the test's choosing; `port` is 0 when it cannot listen.
    explicit RawListener(const char *address = "127.0.0.1", std::uint16_t atPort = 0)
    {
        port = atPort;
        m_fd = listenOnLoopbackAddress(address, &port, 4);
        if (m_fd < 0) {
            port = 0;
            return;
        }
        m_thread = std::thread([this] {
            for (;;) {
                const int c = acceptConnection(m_fd);
                if (c < 0)
                    return;
                const std::string got = readUntilClosed(c);
                std::lock_guard<std::mutex> lock(m_lock);
                m_received.push_back(got);
            }
        });
    }
    ~RawListener()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawListener(const RawListener &) = delete;
    RawListener &operator=(const RawListener &) = delete;

    std::vector<std::string> received()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_received;
    }
    std::uint16_t port = 0;

private:
    int m_fd = -1;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_received;
};
