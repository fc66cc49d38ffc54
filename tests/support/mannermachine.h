#pragma once

// A raw machine of the shop for the tests with a manner of its own (slow,
// closing, resetting), and the ways of reading a connection its manners use.
#include "tests/support/loopbacklistener.h"
#include "tests/support/shopmachine.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A raw machine of the shop with a manner of its own, on a loopback address:
// every connection is taken in turn and handled by `serve`, which gives what
// the machine kept of it (nothing for a connection it failed).
class MannerMachine
{
public:
    using Serve = std::function<bool(int connection, int index, std::string &kept)>;
    MannerMachine(const char *address, std::uint16_t port, Serve serve, int receiveBuffer = 65536)
        : m_serve(std::move(serve))
    {
        if (!listen(address, port, 8, receiveBuffer))
            return;
        m_thread = std::thread([this] {
            for (int c, index = 0; (c = acceptConnection(m_fd)) >= 0; ++index)
                serveOne(c, index);
        });
    }
    // A machine with room for a single connection: it serves one at a time,
    // and while it does, and for `restMs` after each has ended (as it
    // finishes the job it took), it takes any other connection and closes it
    // at once, unread.
    struct OneAtATime {
        int restMs = 0;
    };
    MannerMachine(const char *address, std::uint16_t port, Serve serve, OneAtATime oneAtATime,
                  int receiveBuffer = 65536)
        : m_serve(std::move(serve))
    {
        if (!listen(address, port, 0, receiveBuffer))
            return;
        m_thread = std::thread([this, oneAtATime] {
            for (int c, index = 0; (c = acceptConnection(m_fd)) >= 0;) {
                if (m_busy) {
                    ::close(c);
                    ++m_turnedAway;
                    continue;
                }
                if (m_worker.joinable())
                    m_worker.join();
                m_busy = true;
                m_worker = std::thread([this, c, i = index++, oneAtATime] {
                    serveOne(c, i);
                    std::this_thread::sleep_for(std::chrono::milliseconds(oneAtATime.restMs));
                    m_busy = false;
                });
            }
        });
    }
    ~MannerMachine()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_worker.joinable())
            m_worker.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    std::uint16_t port() const { return m_port; }
    int connections() const { return m_connections; }
    // Connections a machine of one connection at a time closed unread.
    int turnedAway() const { return m_turnedAway; }
    std::vector<ShopMachine::Job> jobs()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_jobs;
    }

private:
    bool listen(const char *address, std::uint16_t port, int backlog, int receiveBuffer)
    {
        std::uint16_t p = port;
        m_fd = listenOnLoopbackAddress(address, &p, backlog, receiveBuffer);
        m_port = m_fd >= 0 ? p : 0;
        return m_fd >= 0;
    }
    void serveOne(int c, int index)
    {
        std::string kept;
        if (m_serve(c, index, kept)) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_jobs.push_back({kept, std::string()});
        }
        ++m_connections;
    }

    Serve m_serve;
    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_turnedAway{0};
    std::atomic<bool> m_busy{false};
    std::thread m_thread;
    std::thread m_worker;
    std::mutex m_lock;
    std::vector<ShopMachine::Job> m_jobs;
};

// Reads a connection `step` bytes at a time, `pause` between reads, until
// the sender closes it (or `limit` bytes, when that is not 0).
inline std::string readSlowly(int c, size_t step, std::chrono::milliseconds pause, size_t limit = 0)
{
    std::string got;
    std::vector<char> buf(step);
    for (;;) {
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0)
            break;
        const size_t want = limit ? std::min(step, limit - got.size()) : step;
        const ssize_t r = ::read(c, buf.data(), want);
        if (r <= 0)
            break;
        got.append(buf.data(), size_t(r));
        if (limit && got.size() >= limit)
            break;
        std::this_thread::sleep_for(pause);
    }
    return got;
}

inline void resetConnection(int c)
{
    const linger l{1, 0};
    ::setsockopt(c, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(c);
}

// Everything the sender sends, `step` bytes at a time with `pause` between
// reads; true only when the sender ended the connection in order (a reset
// or a silence of 20 s is no whole print). Closes c.
inline bool readWholeSlowly(int c, size_t step, std::chrono::milliseconds pause, std::string &got)
{
    std::vector<char> buf(step);
    bool whole = false;
    for (;;) {
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0)
            break;
        const ssize_t r = ::read(c, buf.data(), step);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            whole = r == 0;
            break;
        }
        got.append(buf.data(), size_t(r));
        std::this_thread::sleep_for(pause);
    }
    ::close(c);
    return whole;
}
