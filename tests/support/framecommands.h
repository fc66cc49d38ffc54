#pragma once

#include "common/utilities/networking/socket.h"

#include <QByteArray>
#include <QDataStream>
#include <QStringList>
#include <QtEndian>

#include <poll.h>
#include <sys/socket.h>

// Reads command frames (type 0) off a plain connected socket until `count`
// have come, the connection ends or nothing comes for `waitMs`; their
// commands in order.
inline QStringList readFrameCommands(int fd, int count, int waitMs = 20000)
{
    QByteArray buffer;
    QStringList commands;
    char chunk[65536];
    while (commands.size() < count) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, waitMs) != 1)
            break;
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0)
            break;
        buffer.append(chunk, int(got));
        while (buffer.size() >= 8) {
            const quint64 length = qFromBigEndian<quint64>(buffer.constData());
            if (quint64(buffer.size()) < 8 + length)
                break;
            QDataStream in(buffer.mid(8, int(length)));
            in.setVersion(Socket::kDataStreamVersion);
            QString command;
            in >> command;
            commands.append(command);
            buffer.remove(0, int(8 + length));
        }
    }
    return commands;
}
