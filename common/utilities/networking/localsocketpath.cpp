#include "common/utilities/networking/localsocketpath.h"

#include "common/utilities/runtime/runtimefolder.h"

#include <QDebug>
#include <QDir>

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace LocalSocketPath {

QString runtimeFolder()
{
    const std::string folder = RuntimeFolder::ensureForThisProcess();
    if (folder.empty()) {
        qWarning() << "No private runtime folder for this user; using the temporary folder";
        return QDir::tempPath();
    }
    return QFile::decodeName(folder.c_str());
}

QString fullPath(const QString &serverName)
{
    if (serverName.startsWith(QLatin1Char('/')))
        return serverName;
    return runtimeFolder() + QLatin1Char('/') + serverName;
}

bool peerIsSameUser(qintptr descriptor)
{
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        qWarning() << "Cannot read the credentials of a local peer:" << std::strerror(errno);
        return false;
    }
    return credentials.uid == ::geteuid();
}

bool exists(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

namespace {

// What a connection to a socket file tells of its server.
enum class Probe {
    NoSocket,  // nothing at the path, or no socket
    Refused,   // no process holds a listening socket there
    Served,    // the process that listens there runs (or it cannot be told)
    Abandoned, // accepted into the backlog of a listening socket whose process is gone
    Unknown,   // the connection failed otherwise (a full backlog, say)
};

bool isZombie(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    return end >= 0 && text.mid(end + 1).trimmed().startsWith('Z');
}

enum class Owner { Runs, Gone, Unknown };

// Whether the process that made the listening socket at the other end of the
// connected descriptor still runs. The kernel gives a client the credentials
// of the listening socket's maker as they were when it began to listen; a
// child that inherited the socket from a program that ended holds it on in
// its place without serving it.
Owner listenerOwner(int descriptor)
{
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return Owner::Unknown;
    if (credentials.uid != ::geteuid())
        return Owner::Unknown; // not this user's: left alone
    if (credentials.pid <= 0)
        return Owner::Gone;
    const bool alive = ::kill(credentials.pid, 0) == 0 || errno == EPERM;
    return alive && !isZombie(credentials.pid) ? Owner::Runs : Owner::Gone;
}

Probe probe(const QByteArray &native)
{
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return Probe::NoSocket;
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof(address.sun_path))
        return Probe::Unknown;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    // Not blocking: a full backlog would hold a blocking connect.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return Probe::Unknown;
    Probe result = Probe::Unknown;
    // A full backlog is given a second to make room.
    int rc = -1;
    for (int attempt = 0; attempt < 20; ++attempt) {
        rc = ::connect(socket, reinterpret_cast<struct sockaddr *>(&address), sizeof(address));
        if (rc == 0 || errno != EAGAIN)
            break;
        ::usleep(50 * 1000);
    }
    if (rc == 0)
        result = listenerOwner(socket) == Owner::Gone ? Probe::Abandoned : Probe::Served;
    else if (errno == ECONNREFUSED)
        result = Probe::Refused;
    ::close(socket);
    return result;
}

} // namespace

bool isServed(const QString &path)
{
    return probe(QFile::encodeName(path)) == Probe::Served;
}

bool removeIfStale(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const Probe found = probe(native);
    if (found != Probe::Refused && found != Probe::Abandoned)
        return false;
    if (::unlink(native.constData()) != 0)
        return false;
    if (found == Probe::Abandoned)
        qWarning() << "Replaced a local socket that a process holds without serving it (its server is gone):" << path;
    else
        qDebug() << "Removed stale local socket:" << path;
    return true;
}

}
