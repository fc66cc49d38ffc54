#pragma once

// Clients of the running dashboard's servers that fail or misbehave in the
// ways its servers meet: each connected client behaves in one manner.
#include "tests/dashboard/cupsbackendtestsupport.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace StormClients {

inline sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(qMin(name.size(), int(sizeof address.sun_path) - 1)));
    return address;
}

// A client socket of the server, not blocking, its connect begun: -1 when
// the connect failed at once (a full queue, nobody listening).
inline int startClient(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    const sockaddr_un address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What a client of the storm does once it is connected.
enum class Manner { ClosesAtOnce, HugeLength, Garbage, ResetsInsideAFrame, HalfClosesInsideAFrame, HoldsSilent };
constexpr int kManners = 6;

inline void behave(int fd, Manner manner, int index)
{
    switch (manner) {
    case Manner::ClosesAtOnce:
        ::close(fd);
        return;
    case Manner::HugeLength: {
        const QByteArray bytes(8, '\xff');
        ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        return;
    }
    case Manner::Garbage: {
        QByteArray bytes(64 + index % 300, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((index * 131 + i * 17) & 0xff);
        ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        return;
    }
    case Manner::ResetsInsideAFrame:
    case Manner::HalfClosesInsideAFrame: {
        const QByteArray frame = IntakeTest::printDataFrame("PrintJobId", "storm-" + QByteArray::number(index)).left(12);
        ::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL);
        if (manner == Manner::HalfClosesInsideAFrame) {
            ::shutdown(fd, SHUT_WR);
            return;
        }
        const linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(fd);
        return;
    }
    case Manner::HoldsSilent:
        return;
    }
}

inline bool closedNow(Manner manner)
{
    return manner == Manner::ClosesAtOnce || manner == Manner::ResetsInsideAFrame;
}

} // namespace StormClients
