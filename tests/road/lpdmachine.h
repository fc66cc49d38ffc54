#pragma once

#include "tests/support/loopbacklistener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A machine of the older series on a loopback address at the LPD port,
// taking LPD jobs: each connection is answered by the next step of its
// script (then as the last step), and the data files it took whole are
// kept.
class LpdMachine
{
public:
    // Hold: takes the connection and answers nothing until the sender goes.
    // EndThenDropInData: reads a third of the data file, ends its side and
    // then drops the connection with the rest unread. TalkThenTake: prints
    // a status line ahead of each of its answers before the data file, and
    // takes the job.
    enum class Answer { Take, CloseAtOnce, ResetInData, TakeSlowly, Hold, EndThenDropInData, TalkThenTake };

    LpdMachine(const char *address, std::vector<Answer> script)
        : m_script(std::move(script))
    {
        std::uint16_t port = 515;
        m_fd = listenOnLoopbackAddress(address, &port, 8);
        if (m_fd < 0)
            return;
        m_thread = std::thread([this] {
            for (size_t n = 0;; ++n) {
                const int c = acceptConnection(m_fd);
                if (c < 0)
                    return;
                ++m_connections;
                serve(c, m_script.empty() ? Answer::Take : m_script[std::min(n, m_script.size() - 1)]);
            }
        });
    }
    ~LpdMachine()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool listening() const { return m_fd >= 0; }
    int connections() const { return m_connections; }
    std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_taken;
    }

private:
    static bool readExactly(int c, std::string &into, size_t n, bool slowly)
    {
        char buf[4096];
        while (n > 0) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20000) <= 0)
                return false;
            const ssize_t r = ::read(c, buf, std::min(n, slowly ? size_t(512) : sizeof buf));
            if (r <= 0)
                return false;
            into.append(buf, size_t(r));
            n -= size_t(r);
            if (slowly)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    static bool readLine(int c, std::string &line)
    {
        line.clear();
        std::string ch;
        while (readExactly(c, ch, 1, false)) {
            if (ch.back() == '\n')
                return true;
            line += ch.back();
            ch.clear();
        }
        return false;
    }
    static void ack(int c) { (void)!::write(c, "", 1); }
    static void talk(int c) { (void)!::write(c, "STATUS: ready\n", 14); }
    void serve(int c, Answer answer)
    {
        if (answer == Answer::CloseAtOnce) {
            ::close(c);
            return;
        }
        std::string line, control, data;
        if (answer == Answer::Hold) {
            while (readExactly(c, line, 1, false))
                line.clear();
            ::close(c);
            return;
        }
        // Queue, control file command and file, data file command.
        const auto reply = [c, answer] {
            if (answer == Answer::TalkThenTake) {
                talk(c);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ack(c);
        };
        bool ok = readLine(c, line) && line.rfind("\x02", 0) == 0;
        if (ok)
            reply();
        ok = ok && readLine(c, line) && line.rfind("\x02", 0) == 0;
        const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
        if (ok)
            reply();
        ok = ok && readExactly(c, control, controlSize + 1, false);
        if (ok)
            reply();
        ok = ok && readLine(c, line) && line.rfind("\x03", 0) == 0;
        const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
        if (ok)
            reply();
        if (ok && answer == Answer::EndThenDropInData) {
            (void)readExactly(c, data, dataSize / 3, false);
            ::shutdown(c, SHUT_WR);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const linger reset{1, 0};
            ::setsockopt(c, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(c);
            return;
        }
        if (ok && answer == Answer::ResetInData) {
            (void)readExactly(c, data, std::min<size_t>(dataSize / 3, 4096), false);
            const linger reset{1, 0};
            ::setsockopt(c, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(c);
            return;
        }
        ok = ok && readExactly(c, data, dataSize, answer == Answer::TakeSlowly);
        if (ok) {
            ack(c);
            std::lock_guard<std::mutex> lock(m_lock);
            m_taken.push_back(data);
        }
        // The sender ends the connection.
        std::string rest;
        while (readExactly(c, rest, 1, false))
            rest.clear();
        ::close(c);
    }

    std::vector<Answer> m_script;
    std::atomic<int> m_connections{0};
    int m_fd = -1;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_taken;
};
