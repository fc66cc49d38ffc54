#pragma once

// Whether a job manager process is linked to a dashboard process: the
// connected Unix sockets of both, as the kernel's socket table tells them.
#include "common/utilities/networking/localsocketpath.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QSet>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace JobManagerLinked {

inline QSet<quint64> socketInodes(qint64 pid)
{
    QSet<quint64> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        char buffer[64] = {};
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), buffer, sizeof buffer - 1);
        const QByteArray link(buffer, n > 0 ? int(n) : 0);
        if (link.startsWith("socket:[") && link.endsWith(']'))
            inodes.insert(link.mid(8, link.size() - 9).toULongLong());
    }
    return inodes;
}

struct UnixSocket
{
    quint64 inode = 0;
    quint64 peer = 0;
    quint64 file = 0; // the inode of the socket file it was accepted on
};

// The connected Unix stream sockets of the machine, from the kernel's
// socket table as `ss` reports it.
inline QList<UnixSocket> connectedSockets()
{
    QProcess ss;
    ss.start(QStringLiteral("ss"), {QStringLiteral("-xeH")});
    if (!ss.waitForFinished(30000))
        return {};
    QList<UnixSocket> sockets;
    for (const QByteArray &line : ss.readAllStandardOutput().split('\n')) {
        // u_str state recv-q send-q local-path local-inode peer-path peer-inode [<-> ino:N dev:...]
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 8 || f.at(0) != "u_str" || f.at(1) != "ESTAB")
            continue;
        UnixSocket socket{f.at(5).toULongLong(), f.at(7).toULongLong(), 0};
        for (const QByteArray &field : f) {
            if (field.startsWith("ino:"))
                socket.file = field.mid(4).toULongLong();
        }
        sockets.append(socket);
    }
    return sockets;
}

inline quint64 fileInode(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

// True when the job manager holds a connection whose other end is the
// dashboard's end of its command server "TalvexDriver".
inline bool linked(qint64 jobManager, qint64 dashboard)
{
    const QSet<quint64> jm = socketInodes(jobManager);
    const QSet<quint64> db = socketInodes(dashboard);
    const quint64 driver = fileInode(LocalSocketPath::fullPath(QStringLiteral("TalvexDriver") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name)));
    const QList<UnixSocket> sockets = connectedSockets();
    for (const UnixSocket &client : sockets) {
        if (!jm.contains(client.inode))
            continue;
        for (const UnixSocket &server : sockets) {
            if (server.inode == client.peer && driver != 0 && server.file == driver && db.contains(server.inode))
                return true;
        }
    }
    return false;
}

} // namespace JobManagerLinked
