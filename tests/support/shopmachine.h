#pragma once

// A machine of the shop for the tests, on a loopback address of its own:
// takes one connection at a time, as its series does (an LPD job: queue
// command, control file, data file, each step answered; or raw data until
// the sender ends the connection), and keeps every job it took whole. A
// held machine takes its first connection and answers nothing until it is
// let go (or for a bound of time).
#include "tests/support/loopbacklistener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ShopMachine
{
public:
    // At `port` (0: one the system chooses); port() is 0 when it cannot
    // listen there.
    ShopMachine(const char *address, std::uint16_t port, bool lpd, bool held = false)
        : m_lpd(lpd), m_held(held)
    {
        std::uint16_t p = port;
        // A held machine's small receive buffer makes a large print wait.
        m_fd = listenOnLoopbackAddress(address, &p, 8, held ? 65536 : 0);
        m_port = m_fd >= 0 ? p : 0;
        if (m_fd < 0)
            return;
        m_thread = std::thread([this] {
            for (int c; (c = acceptConnection(m_fd)) >= 0;) {
                ++m_connections;
                {
                    std::unique_lock<std::mutex> lock(m_lock);
                    m_wake.wait_for(lock, std::chrono::seconds(90), [this] { return !m_held; });
                    m_held = false;
                }
                serve(c);
            }
        });
    }
    ~ShopMachine() { goAway(); }
    // Listens no more, once the connection it serves has ended (as a machine
    // switched off); the jobs it took stay.
    void goAway()
    {
        letGo();
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    std::uint16_t port() const { return m_port; }
    int connections() const { return m_connections; }
    // The next `count` connections are reset after the first `after` bytes
    // of the print came, as a machine that loses its network does; with
    // `inData`, an LPD machine answers the steps before the data file first
    // and counts the bytes of the data file.
    void dropNext(int count, size_t after = 512, bool inData = false)
    {
        m_dropAfter = after;
        m_dropInData = inData;
        m_drops = count;
    }
    // The next `count` LPD jobs are refused at their queue command with
    // `answer` (an LPD daemon answers with a line of text), nothing of them
    // kept.
    void refuseNext(int count, const std::string &answer)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_refusal = answer;
        }
        m_refusals = count;
    }
    // The next `count` LPD jobs are refused part way through their data file
    // (as a daemon whose disk is full): the steps before it answered, then
    // `answer` sent once `after` bytes of it came. The machine then ends the
    // connection at once (the rest unread: the system resets it) or, with
    // `keepReading`, reads on until the sender ends it. Nothing of them is
    // kept. Its receive buffer is small from now on, so that the sender is
    // still sending when it answers.
    void refuseDataNext(int count, size_t after, const std::string &answer, bool keepReading)
    {
        smallReceiveBuffer();
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_dataRefusal = answer;
        }
        m_dataRefusalAfter = after;
        m_dataRefusalReads = keepReading;
        m_dataRefusals = count;
    }
    // The next raw print is read to its first `after` bytes; then the machine
    // reads no more (its window full) for `bound`, or until the sender ends
    // the connection, and closes it, the print not kept. Its receive buffer
    // is small from now on.
    void stopReadingNext(size_t after, std::chrono::milliseconds bound)
    {
        smallReceiveBuffer();
        m_stopAfter = after;
        m_stopFor = bound.count();
        m_stops = 1;
    }
    // Raw data read a small piece at a time with a pause after each, as a
    // busy machine reads it.
    void readSlowly(bool slowly) { m_slowly = slowly; }
    void letGo()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_held = false;
        }
        m_wake.notify_all();
    }
    struct Job {
        std::string data;
        std::string control; // LPD only
    };
    // Waits (bounded) until the machine has taken `count` jobs whole.
    bool waitForJobs(size_t count, std::chrono::milliseconds bound)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_taken.wait_for(lock, bound, [&] { return m_jobs.size() >= count; });
    }
    std::vector<Job> jobs()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_jobs;
    }

    // A connection's next `n` bytes, or its next line, read within the
    // listener's bound (also for the tests' own machine sides).
    static bool readExactly(int c, std::string &into, size_t n)
    {
        char buf[8192];
        while (n > 0) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20000) <= 0)
                return false;
            const ssize_t r = ::read(c, buf, std::min(n, sizeof buf));
            if (r <= 0)
                return false;
            into.append(buf, size_t(r));
            n -= size_t(r);
        }
        return true;
    }
    static bool readLine(int c, std::string &line)
    {
        line.clear();
        for (std::string ch; readExactly(c, ch, 1); ch.clear()) {
            if (ch.back() == '\n')
                return true;
            line += ch.back();
        }
        return false;
    }

    // One LPD job on a connection, each step answered, then everything the
    // sender sends until it ends the connection: whether the job came whole
    // (its control and data file in `job`). A slow machine reads the data
    // file `step` bytes at a time with `pause` after each.
    static bool serveLpd(int c, Job &job, size_t step = 0,
                         std::chrono::milliseconds pause = std::chrono::milliseconds(0))
    {
        std::string line;
        bool ok = readLine(c, line) && line.rfind("\x02", 0) == 0;
        if (ok)
            ack(c);
        ok = ok && readLine(c, line) && line.rfind("\x02", 0) == 0;
        const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
        if (ok)
            ack(c);
        ok = ok && readExactly(c, job.control, controlSize + 1);
        if (ok)
            ack(c);
        ok = ok && readLine(c, line) && line.rfind("\x03", 0) == 0;
        const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
        if (ok)
            ack(c);
        for (size_t left = dataSize; ok && left > 0;) {
            const size_t n = step > 0 ? std::min(step, left) : left;
            ok = readExactly(c, job.data, n);
            left -= n;
            if (step > 0)
                std::this_thread::sleep_for(pause);
        }
        if (ok)
            ack(c);
        std::string rest;
        while (readExactly(c, rest, 1))
            rest.clear();
        return ok;
    }

private:
    static void ack(int c) { (void)!::write(c, "", 1); }
    // For the connections still to come: the sender stays ahead of what the
    // machine takes by little more than this.
    void smallReceiveBuffer()
    {
        const int small = 64 << 10;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
    // Answers the four LPD steps before the data file.
    static bool answerStepsBeforeData(int c)
    {
        std::string line, control;
        for (int step = 0; step < 4; ++step) {
            const size_t controlSize = step == 2 ? std::stoul(line.substr(1)) + 1 : 0;
            if (!(step == 2 ? readExactly(c, control, controlSize) : readLine(c, line)))
                return false;
            ack(c);
        }
        return true;
    }
    void serve(int c)
    {
        Job job;
        bool whole = false;
        if (m_drops > 0) {
            --m_drops;
            std::string first;
            if (m_lpd && m_dropInData)
                (void)answerStepsBeforeData(c);
            (void)readExactly(c, first, m_dropAfter);
            const linger reset{1, 0};
            ::setsockopt(c, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(c);
            return;
        }
        if (!m_lpd && m_stops > 0) {
            --m_stops;
            std::string got;
            if (readExactly(c, got, m_stopAfter)) {
                pollfd p{c, POLLRDHUP, 0};
                (void)::poll(&p, 1, int(m_stopFor));
            }
            ::close(c);
            return;
        }
        if (m_lpd && m_dataRefusals > 0) {
            --m_dataRefusals;
            std::string answer, got;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                answer = m_dataRefusal;
            }
            if (answerStepsBeforeData(c) && readExactly(c, got, m_dataRefusalAfter)) {
                (void)!::write(c, answer.data(), answer.size());
                char buf[65536];
                while (m_dataRefusalReads && ::read(c, buf, sizeof buf) > 0) {
                }
            }
            ::close(c);
            return;
        }
        if (m_lpd && m_refusals > 0) {
            --m_refusals;
            std::string line, answer;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                answer = m_refusal;
            }
            if (readLine(c, line))
                (void)!::write(c, answer.data(), answer.size());
            while (readExactly(c, line, 1))
                line.clear();
            ::close(c);
            return;
        }
        if (!m_lpd) {
            // Whole once the sender ends the connection in order; a reset
            // drops what came.
            char buf[65536];
            for (;;) {
                const ssize_t r = ::read(c, buf, m_slowly ? 2048 : sizeof buf);
                if (r > 0) {
                    job.data.append(buf, size_t(r));
                    if (m_slowly)
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    continue;
                }
                if (r < 0 && errno == EINTR)
                    continue;
                whole = r == 0;
                break;
            }
        } else {
            whole = serveLpd(c, job);
        }
        if (c >= 0)
            ::close(c);
        if (whole) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_jobs.push_back(std::move(job));
            m_taken.notify_all();
        }
    }

    bool m_lpd;
    bool m_held;
    std::atomic<int> m_drops{0};
    std::atomic<int> m_refusals{0};
    std::string m_refusal;
    std::atomic<int> m_stops{0};
    std::atomic<size_t> m_stopAfter{0};
    std::atomic<long long> m_stopFor{0};
    std::atomic<int> m_dataRefusals{0};
    std::string m_dataRefusal;
    std::atomic<size_t> m_dataRefusalAfter{0};
    std::atomic<bool> m_dataRefusalReads{false};
    std::atomic<size_t> m_dropAfter{512};
    std::atomic<bool> m_dropInData{false};
    std::atomic<bool> m_slowly{false};
    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::atomic<int> m_connections{0};
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_taken;
    std::vector<Job> m_jobs;
};
