#include "common/utilities/networking/localsocketpath.h"

#include "common/utilities/runtime/runtimefolder.h"

#include <QDebug>
#include <QDir>

#include <cerrno>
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

bool removeIfStale(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const int rc = ::connect(probe, reinterpret_cast<struct sockaddr *>(&address), sizeof(address));
    const int error = errno;
    ::close(probe);
    if (rc == 0 || error != ECONNREFUSED)
        return false;
    if (::unlink(native.constData()) != 0)
        return false;
    qDebug() << "Removed stale local socket:" << path;
    return true;
}

}
