#pragma once

// Peers of a local server that fail the way real peers do, each kind in a
// thread of its own until stopped: more connections than the server has
// slots, held open and silent; half frames left hanging; peers that send a
// whole frame and then read nothing back (small receive buffers); frames
// cut off, oversized and garbage lengths, garbage; clients that reconnect
// in a tight loop. Loopback only (a socket file), bounded by the caller.
#include "common/utilities/networking/socket.h"

#include <QByteArray>
#include <QDataStream>
#include <QVariant>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ServerHammer {

// A connected socket, not blocking on connect for long (a full backlog
// answers EAGAIN at once), or -1. A send on it waits sendTimeoutSeconds at
// the most.
inline int connectTo(const QByteArray &path, int receiveBuffer = 0, int sendTimeoutSeconds = 2)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const timeval timeout{sendTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline void sendSome(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (w <= 0)
            return; // refused or cut
        done += w;
    }
}

inline QByteArray prefix(quint64 length, int byteOrder)
{
    QByteArray p(8, '\0');
    if (byteOrder == QDataStream::LittleEndian)
        qToLittleEndian(length, p.data());
    else
        qToBigEndian(length, p.data());
    return p;
}

// A print-data frame: little-endian length, the command and its NUL, the data.
inline QByteArray rawFrame(const QByteArray &command, const QByteArray &data)
{
    const QByteArray body = command + '\0' + data;
    return prefix(quint64(body.size()), QDataStream::LittleEndian) + body;
}

// One well-formed frame of the server's kind.
inline QByteArray wholeFrame(int commandType)
{
    return commandType == 0 ? Socket::buildFrame("5", Socket::serializeArguments({QVariant(1)}))
                            : rawFrame("Data", "abc");
}

// The hostile peers, each a thread of its own that runs until told to stop.
class Hammer
{
public:
    Hammer(const QByteArray &path, int commandType) : m_path(path), m_type(commandType) {}
    ~Hammer() { stop(); }

    void start()
    {
        const QByteArray frame = wholeFrame(m_type);
        const int byteOrder = m_type == 0 ? QDataStream::BigEndian : QDataStream::LittleEndian;
        // Many connections at once, held open and silent.
        spawn([this](std::mt19937 &) {
            std::vector<int> held;
            for (int i = 0; i < 40 && !m_stop.load(); ++i) {
                const int fd = connectTo(m_path);
                if (fd >= 0)
                    held.push_back(fd);
            }
            waitForStop();
            for (int fd : held)
                ::close(fd);
        });
        // Half a frame, then silence with the connection held.
        spawn([this, frame](std::mt19937 &) {
            std::vector<int> held;
            for (int i = 0; i < 15 && !m_stop.load(); ++i) {
                const int fd = connectTo(m_path);
                if (fd < 0)
                    continue;
                sendSome(fd, frame.left(frame.size() / 2));
                held.push_back(fd);
            }
            waitForStop();
            for (int fd : held)
                ::close(fd);
        });
        // Peers that send a whole frame and read nothing back, their receive
        // buffers small: the server's answers pile up for them.
        spawn([this, frame](std::mt19937 &) {
            std::vector<int> held;
            for (int i = 0; i < 4 && !m_stop.load(); ++i) {
                const int fd = connectTo(m_path, 4096);
                if (fd < 0)
                    continue;
                sendSome(fd, frame);
                held.push_back(fd);
            }
            waitForStop();
            for (int fd : held)
                ::close(fd);
        });
        // Frames cut off, oversized and garbage lengths, garbage, in a loop.
        spawn([this, frame, byteOrder](std::mt19937 &random) {
            while (!m_stop.load()) {
                const int fd = connectTo(m_path);
                if (fd < 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    continue;
                }
                switch (random() % 4) {
                case 0: sendSome(fd, frame.left(int(random() % quint32(frame.size() - 1)) + 1)); break;
                case 1: sendSome(fd, prefix(Socket::frameLimit(m_type) + 1 + random() % 1000, byteOrder)); break;
                case 2: sendSome(fd, prefix(~quint64(0) - random() % 1000, byteOrder) + "garbage"); break;
                default: {
                    QByteArray bytes(int(random() % 300 + 1), '\0');
                    for (char &c : bytes)
                        c = char(random());
                    sendSome(fd, bytes);
                }
                }
                if (random() % 2) {
                    const linger reset{1, 0}; // closed by reset
                    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                }
                ::close(fd);
            }
        });
        // Reconnecting in a tight loop, sometimes with a whole frame.
        spawn([this, frame](std::mt19937 &random) {
            while (!m_stop.load()) {
                const int fd = connectTo(m_path);
                if (fd < 0) {
                    std::this_thread::yield();
                    continue;
                }
                if (random() % 3 == 0)
                    sendSome(fd, frame);
                ::close(fd);
            }
        });
    }

    void stop()
    {
        m_stop = true;
        for (std::thread &t : m_threads)
            t.join();
        m_threads.clear();
    }

private:
    void spawn(std::function<void(std::mt19937 &)> body)
    {
        const unsigned seed = unsigned(m_threads.size() + 1);
        m_threads.emplace_back([body, seed] {
            std::mt19937 random(seed);
            body(random);
        });
    }
    void waitForStop()
    {
        while (!m_stop.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    QByteArray m_path;
    int m_type;
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace ServerHammer
