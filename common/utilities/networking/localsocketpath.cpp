#include "common/utilities/networking/localsocketpath.h"

#include "common/utilities/common/processholders.h"
#include "common/utilities/runtime/runtimefolder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace LocalSocketPath {

using ProcessHolders::isZombie;
using ProcessHolders::linkTarget;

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

QString whyNoServerCanListen(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray nativeFolder = QFile::encodeName(folder);
    struct stat info {};
    // A missing folder is made, for this user only.
    if (::lstat(nativeFolder.constData(), &info) != 0 && errno == ENOENT && QDir().mkpath(folder))
        ::chmod(nativeFolder.constData(), 0700);
    if (::stat(nativeFolder.constData(), &info) != 0)
        return QStringLiteral("the folder %1 cannot be had: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is no folder").arg(folder);
    if (::access(nativeFolder.constData(), W_OK | X_OK) != 0)
        return QStringLiteral("the folder %1 cannot be written: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    const QByteArray native = QFile::encodeName(path);
    if (size_t(native.size()) >= sizeof(sockaddr_un::sun_path))
        return QStringLiteral("the path %1 is %2 bytes long, longer than a local socket's address takes (%3)")
            .arg(path)
            .arg(native.size())
            .arg(sizeof(sockaddr_un::sun_path) - 1);
    return {};
}

bool exists(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

FileIdentity identityOf(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {0, 0};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

namespace {

// What a connection to a socket file tells of its server.
enum class Probe {
    NoSocket,  // nothing at the path, or no socket
    Refused,   // no process holds a listening socket there
    Served,    // the process that listens there runs (or it cannot be told)
    Abandoned, // accepted into the backlog of a listening socket whose process is gone
    Unknown,   // the connection failed otherwise (a full backlog, say)
    Foreign,   // served by a process of another user: no server of ours
};

enum class Owner { Runs, Gone, Unknown, Foreign };

// The kernel's inode number of the listening socket bound to the socket file
// (device, inode), asked of the socket diagnostics; 0 when none is found.
unsigned listeningSocketInode(dev_t device, ino_t inode)
{
    const int diag = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (diag < 0)
        return 0;
    const struct timeval limit {1, 0};
    ::setsockopt(diag, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    struct {
        struct nlmsghdr header;
        struct unix_diag_req request;
    } message {};
    message.header.nlmsg_len = sizeof(message);
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.request.sdiag_family = AF_UNIX;
    message.request.udiag_states = 1u << 10; // listening
    message.request.udiag_show = UDIAG_SHOW_VFS;
    struct sockaddr_nl kernel {};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(diag, &message, sizeof(message), 0, reinterpret_cast<struct sockaddr *>(&kernel), sizeof(kernel))
        != ssize_t(sizeof(message))) {
        ::close(diag);
        return 0;
    }
    // The diagnostics give the file's device as the kernel numbers it, which
    // differs from what stat gives for large minor numbers.
    const unsigned kernelDevice = (major(device) << 20) | minor(device);
    unsigned found = 0;
    alignas(struct nlmsghdr) char buffer[32768];
    for (bool done = false; !done;) {
        int length = int(::recv(diag, buffer, sizeof(buffer), 0));
        if (length <= 0)
            break;
        for (auto *header = reinterpret_cast<struct nlmsghdr *>(buffer); NLMSG_OK(header, length);
             header = NLMSG_NEXT(header, length)) {
            if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) {
                done = true;
                break;
            }
            if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY
                || header->nlmsg_len < NLMSG_LENGTH(sizeof(struct unix_diag_msg)))
                continue;
            const auto *socketInfo = static_cast<const struct unix_diag_msg *>(NLMSG_DATA(header));
            int rest = int(header->nlmsg_len - NLMSG_LENGTH(sizeof(struct unix_diag_msg)));
            const char *attribute = reinterpret_cast<const char *>(socketInfo + 1);
            while (rest >= int(NLA_HDRLEN)) {
                struct nlattr head;
                std::memcpy(&head, attribute, sizeof(head));
                if (head.nla_len < NLA_HDRLEN || int(head.nla_len) > rest)
                    break;
                if ((head.nla_type & NLA_TYPE_MASK) == UNIX_DIAG_VFS
                    && head.nla_len >= NLA_HDRLEN + sizeof(struct unix_diag_vfs)) {
                    struct unix_diag_vfs file;
                    std::memcpy(&file, attribute + NLA_HDRLEN, sizeof(file));
                    if (file.udiag_vfs_ino == inode
                        && (file.udiag_vfs_dev == kernelDevice || file.udiag_vfs_dev == unsigned(device)))
                        found = socketInfo->udiag_ino;
                }
                rest -= int(NLA_ALIGN(head.nla_len));
                attribute += NLA_ALIGN(head.nla_len);
            }
        }
    }
    ::close(diag);
    return found;
}

std::string socketLinkOf(unsigned socketInode)
{
    return "socket:[" + std::to_string(socketInode) + "]";
}

// Whether the descriptor of the /proc path is the socket of the link.
std::function<bool(const std::string &)> isSocket(const std::string &socketLink)
{
    return [socketLink](const std::string &descriptor) { return linkTarget(descriptor) == socketLink; };
}

// Whether the process that made a listening socket (its credentials as the
// socket took them when it began to listen) still runs and holds it. A child
// that inherited the socket from a program that ended holds it on in its
// place without serving it, and the maker's process number may by now be
// another process's.
Owner makerOwner(const struct ucred &maker, unsigned socketInode)
{
    // Another user's program serves nobody of this user (it refuses them as
    // peers, as this user's servers refuse it) and is no instance of this
    // user's program: a run of it under another user (with this user's
    // environment) that left its socket in this user's folder.
    if (maker.uid != ::geteuid())
        return Owner::Foreign;
    if (maker.pid <= 0)
        return Owner::Gone;
    const bool alive = ::kill(maker.pid, 0) == 0 || errno == EPERM;
    if (!alive || isZombie(maker.pid))
        return Owner::Gone;
    // A running process that does not hold the socket is not its server.
    if (socketInode != 0
        && ProcessHolders::holds("/proc/" + std::to_string(maker.pid), isSocket(socketLinkOf(socketInode)))
               == ProcessHolders::Holds::No)
        return Owner::Gone;
    return Owner::Runs;
}

// The kernel gives a client the credentials of the listening socket's maker.
Owner listenerOwner(int descriptor, const struct stat &file)
{
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return Owner::Unknown;
    return makerOwner(credentials, listeningSocketInode(file.st_dev, file.st_ino));
}

// The maker's credentials as the listening socket itself holds them, read
// through a copy of the descriptor of the holder (of the /proc folder) that
// has it; false when no copy can be had (an older kernel, a process this one
// may not look into).
bool makerThroughHolder(pid_t holder, const std::string &folder, const std::string &socketLink, struct ucred &maker)
{
    int number = -1;
    if (DIR *descriptors = ::opendir((folder + "/fd").c_str())) {
        while (const struct dirent *descriptor = ::readdir(descriptors)) {
            if (descriptor->d_name[0] != '.' && linkTarget(folder + "/fd/" + descriptor->d_name) == socketLink) {
                number = std::atoi(descriptor->d_name);
                break;
            }
        }
        ::closedir(descriptors);
    }
    if (number < 0)
        return false;
    const int process = int(::syscall(SYS_pidfd_open, holder, 0));
    if (process < 0)
        return false;
    const int copy = int(::syscall(SYS_pidfd_getfd, process, number, 0));
    ::close(process);
    if (copy < 0)
        return false;
    socklen_t length = sizeof(maker);
    const bool read = ::getsockopt(copy, SOL_SOCKET, SO_PEERCRED, &maker, &length) == 0;
    ::close(copy);
    return read;
}

// Who holds a listening socket whose backlog is full, so that no connection
// tells its maker. The socket tells it through a holder's descriptor: it is
// served when its maker runs and holds it, abandoned when it does not (a copy
// of this program that a killed maker left behind as it started another
// program holds it on and serves nobody; clients that keep trying fill the
// backlog of such a socket first). Where the maker cannot be read: served
// when a running process of this very program holds it (a busy server: only
// this program serves its names), abandoned when only other programs do
// (what a killed program's children hold on), unknown when no holder can be
// seen.
Owner backlogHolder(unsigned socketInode)
{
    const std::string ownProgram = ProcessHolders::ownProgram();
    const std::string socketLink = socketLinkOf(socketInode);
    bool seen = false, ours = false, makerRead = false;
    struct ucred maker {};
    const bool looked =
        ProcessHolders::forEachHolder(isSocket(socketLink), [&](pid_t pid, const std::string &folder) {
            seen = true;
            makerRead = makerThroughHolder(pid, folder, socketLink, maker);
            ours = ours || (!ownProgram.empty() && ProcessHolders::programOf(folder) == ownProgram && !isZombie(pid));
            return !makerRead;
        });
    if (makerRead)
        return makerOwner(maker, socketInode);
    if (!looked || ownProgram.empty())
        return Owner::Unknown;
    return ours ? Owner::Runs : seen ? Owner::Gone : Owner::Unknown;
}

// The processes that hold the listening socket of the socket file, as
// "pid (program, state parent ppid)" items, for the log; empty when none can
// be seen. Those that run this very program are ended (see removeIfStale).
QString endLeftoversHolding(const QByteArray &native)
{
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return {};
    const unsigned socketInode = listeningSocketInode(info.st_dev, info.st_ino);
    if (socketInode == 0)
        return {};
    // A process of this program that holds the socket of one that ended
    // is a copy of it made to start another program that never started:
    // the copy waits for the word of a parent that is gone, and holds
    // everything the ended program had open (its connections, whose clients
    // wait on, and its memory) for good. It serves nobody.
    return ProcessHolders::endCopiesOfThisProgram(isSocket(socketLinkOf(socketInode)));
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
    int rc = -1, error = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        rc = ::connect(socket, reinterpret_cast<struct sockaddr *>(&address), sizeof(address));
        error = rc == 0 ? 0 : errno;
        if (error != EAGAIN)
            break;
        ::usleep(50 * 1000);
    }
    if (rc == 0) {
        const Owner owner = listenerOwner(socket, info);
        result = owner == Owner::Gone ? Probe::Abandoned : owner == Owner::Foreign ? Probe::Foreign : Probe::Served;
    }
    else if (error == ECONNREFUSED)
        result = Probe::Refused;
    else if (error == EAGAIN) {
        // Still full: connections queue there that nobody takes (a killed
        // program's socket held on while clients keep trying), or a busy
        // server. Its holders tell which.
        const Owner holder = backlogHolder(listeningSocketInode(info.st_dev, info.st_ino));
        result = holder == Owner::Gone      ? Probe::Abandoned
                 : holder == Owner::Runs    ? Probe::Served
                 : holder == Owner::Foreign ? Probe::Foreign
                                            : Probe::Unknown;
    }
    ::close(socket);
    return result;
}

// The folder of the servers' socket files, removed while the program runs
// (the runtime folder cleaned with everything in it): made again as the
// program made it as it started, for this user only, where its parent still
// is. Left gone, no server could listen again, and the printer driver and
// the job manager could not reach the program for as long as it ran.
bool makeRemovedFolderAgain(const QByteArray &folder)
{
    if (::mkdir(folder.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    qWarning() << "The folder of the local sockets was gone; made it again:" << QFile::decodeName(folder);
    return true;
}

} // namespace

bool isServed(const QString &path)
{
    return probe(QFile::encodeName(path)) == Probe::Served;
}

bool isServedByThisProgram(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (probe(native) != Probe::Served || ::lstat(native.constData(), &info) != 0)
        return false;
    const unsigned socketInode = listeningSocketInode(info.st_dev, info.st_ino);
    const std::string ownProgram = ProcessHolders::ownProgram();
    if (socketInode == 0 || ownProgram.empty())
        return false;
    bool ours = false;
    ProcessHolders::forEachHolder(isSocket(socketLinkOf(socketInode)), [&](pid_t pid, const std::string &folder) {
        ours = pid != ::getpid() && !isZombie(pid) && ProcessHolders::programOf(folder) == ownProgram;
        return !ours;
    });
    return ours;
}

bool removeIfStale(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const Probe found = probe(native);
    if (found != Probe::Refused && found != Probe::Abandoned && found != Probe::Foreign)
        return false;
    const QString holders = found == Probe::Abandoned ? endLeftoversHolding(native) : QString();
    if (::unlink(native.constData()) != 0)
        return false;
    if (found == Probe::Foreign)
        qWarning() << "Replaced a local socket that a program of another user serves in this user's folder:" << path;
    else if (found == Probe::Abandoned)
        qWarning() << "Replaced a local socket that a process holds without serving it (its server is gone):" << path
                   << "held by:" << holders;
    else
        qDebug() << "Removed stale local socket:" << path;
    return true;
}

bool clearForAServer(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return errno == ENOENT;
    if (S_ISSOCK(info.st_mode))
        return removeIfStale(path);
    if (S_ISDIR(info.st_mode))
        return false;
    // Whatever was put there (a file a program wrote at the wrong name, a
    // copy restored from a backup) takes no connection: left in place it
    // kept the server out of reach for as long as the program ran. The file
    // is only removed while it is still the one looked at.
    struct stat again {};
    if (::lstat(native.constData(), &again) != 0 || again.st_dev != info.st_dev || again.st_ino != info.st_ino
        || S_ISSOCK(again.st_mode) || ::unlink(native.constData()) != 0)
        return false;
    qWarning() << "Removed a file that is no socket at a local server's name:" << path;
    return true;
}

int listenAt(const QString &path, QString &why)
{
    const QByteArray native = QFile::encodeName(path);
    // A folder of its own (this user's only) for the first name, beside the
    // path: the socket file is this user's only from the moment it exists.
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray nativeFolder = QFile::encodeName(folder);
    QByteArray privateFolder = nativeFolder + "/.lsXXXXXX";
    bool made = ::mkdtemp(privateFolder.data()) != nullptr;
    if (!made && errno == ENOENT && makeRemovedFolderAgain(nativeFolder)) {
        privateFolder = nativeFolder + "/.lsXXXXXX";
        made = ::mkdtemp(privateFolder.data()) != nullptr;
    }
    if (!made) {
        why = QStringLiteral("no folder can be made beside %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    const QByteArray first = privateFolder + "/s";
    const auto removeFirst = [&] {
        ::unlink(first.constData());
        ::rmdir(privateFolder.constData());
    };
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(first.size()) >= sizeof(address.sun_path) || size_t(native.size()) >= sizeof(address.sun_path)) {
        why = QStringLiteral("the path %1 is too long for a local socket").arg(path);
        removeFirst();
        return -1;
    }
    std::memcpy(address.sun_path, first.constData(), size_t(first.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        removeFirst();
        return -1;
    }
    // As many waiting clients as the socket layer's own servers let wait.
    constexpr int kBacklog = 50;
    if (::bind(fd, reinterpret_cast<struct sockaddr *>(&address), sizeof(address)) != 0
        || ::chmod(first.constData(), S_IRWXU) != 0 || ::listen(fd, kBacklog) != 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        removeFirst();
        return -1;
    }
    // Never over a file that came meanwhile (another server that came first).
    int placed = ::renameat2(AT_FDCWD, first.constData(), AT_FDCWD, native.constData(), RENAME_NOREPLACE);
    if (placed != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without that rename: a second name is never made
        // over another file either.
        placed = ::link(first.constData(), native.constData());
    }
    if (placed != 0) {
        why = errno == EEXIST ? QStringLiteral("the name is in use") : QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        removeFirst();
        return -1;
    }
    removeFirst();
    return fd;
}

}
