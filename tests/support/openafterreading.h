#pragma once

// A raw machine of the shop, on a loopback address at the machines' port,
// whose program reads each print up to the sender's end of it and then
// hangs with the connection open: the sender never hears that the print
// was taken.
#include "tests/support/loopbacklistener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Holds the connections open until let go; counts them and keeps the
// prints it read whole.
class OpenAfterReading
{
public:
    explicit OpenAfterReading(const char *address)
    {
        std::uint16_t port = 515;
        m_fd = listenOnLoopbackAddress(address, &port, 8);
        if (m_fd < 0)
            return;
        m_thread = std::thread([this] {
            for (int c; (c = acceptConnection(m_fd)) >= 0;) {
                ++m_connections;
                {
                    std::lock_guard<std::mutex> lock(m_lock);
                    m_open.push_back(c);
                }
                std::string got;
                char buf[65536];
                for (;;) {
                    pollfd p{c, POLLIN, 0};
                    if (::poll(&p, 1, 60000) <= 0)
                        break;
                    const ssize_t r = ::read(c, buf, sizeof buf);
                    if (r < 0 && errno == EINTR)
                        continue;
                    if (r == 0) {
                        std::lock_guard<std::mutex> lock(m_lock);
                        m_whole.push_back(got);
                    }
                    if (r <= 0)
                        break;
                    got.append(buf, size_t(r));
                }
            }
        });
    }
    ~OpenAfterReading()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        letGo();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool listens() const { return m_fd >= 0; }
    int connections() const { return m_connections; }
    // The connections it held open end.
    void letGo()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const int c : m_open)
            ::close(c);
        m_open.clear();
    }
    std::vector<std::string> whole()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_whole;
    }

private:
    int m_fd = -1;
    std::atomic<int> m_connections{0};
    std::vector<int> m_open;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_whole;
};

