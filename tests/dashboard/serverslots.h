#pragma once

// Raw clients of the running dashboard's per-user servers, and whether a
// server serves every one of its client slots.
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace ServerSlots {

// A raw client of a server: connected (bounded), or -1.
inline int connectTo(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    timeval bound{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(qMin(name.size(), int(sizeof address.sun_path) - 1)));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when the server closed the connection within the bound (what it has
// sent before is read and dropped).
inline bool closedByServer(int fd, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return true;
    }
}

// Every client slot of the server comes back free: ten clients are served
// and stay connected, the eleventh is refused and closed at once.
inline void expectAllSlotsFree(const QString &path)
{
    QString refused;
    const bool free = QTest::qWaitFor(
        [&] {
            std::vector<int> held;
            auto closeAll = [&] {
                for (int fd : held)
                    ::close(fd);
            };
            for (int i = 0; i < 11; ++i) {
                held.push_back(connectTo(path));
                if (held.back() < 0) {
                    refused = QStringLiteral("client %1 could not connect: %2").arg(i).arg(std::strerror(errno));
                    held.pop_back();
                    closeAll();
                    return false;
                }
            }
            // The server takes its connections in order: once the eleventh
            // is refused, the ten before it were served or refused already.
            if (!closedByServer(held.back(), 30000)) {
                refused = QStringLiteral("the eleventh client was served");
                closeAll();
                return false;
            }
            QStringList closed;
            for (int i = 0; i < 10; ++i) {
                if (closedByServer(held[size_t(i)], 0))
                    closed << QString::number(i);
            }
            closeAll();
            refused = QStringLiteral("clients %1 of ten refused").arg(closed.join(QLatin1Char(' ')));
            if (closed.isEmpty())
                return true;
            QTest::qWait(200);
            return false;
        },
        30000);
    EXPECT_TRUE(free) << path.toStdString() << ": " << refused.toStdString();
}

} // namespace ServerSlots
