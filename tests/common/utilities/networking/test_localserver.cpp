// The local server and its workers over real sockets: client limit, socket
// file access and stale files, retries, writes and the link-error message.
#include "tests/support/eventually.h"
#include "tests/support/leftovercopy.h"
#include "tests/support/peakmemory.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocket.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/localsocketworker.h"
#include "common/utilities/networking/socket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pthread.h>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

QString uniqueName()
{
    return "TalvexTest" + QUuid::createUuid().toString(QUuid::Id128);
}

TEST(LocalServer, EleventhClientIsClosedUntilASlotFrees)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy gone(&server, &LocalServer::signal_socketDisconnected);
    server.startServer();
    ASSERT_TRUE(server.isListening());

    std::vector<std::unique_ptr<QLocalSocket>> clients;
    for (int i = 0; i < 10; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(LocalSocketPath::fullPath(name));
        ASSERT_TRUE(clients.back()->waitForConnected(10000));
    }
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 10000);

    QLocalSocket eleventh;
    QSignalSpy eleventhGone(&eleventh, &QLocalSocket::disconnected);
    eleventh.connectToServer(LocalSocketPath::fullPath(name));
    ASSERT_EVENTUALLY_EQ(eleventhGone.count(), 1, 10000);

    clients.front()->disconnectFromServer();
    ASSERT_EVENTUALLY_EQ(gone.count(), 1, 10000);
    EXPECT_EQ(server.freeClientSlots(), 1);

    QLocalSocket next;
    next.connectToServer(LocalSocketPath::fullPath(name));
    ASSERT_TRUE(next.waitForConnected(10000));
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 10000);
    // The next client is served, not closed: its command arrives.
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    next.write(Socket::buildFrame("5", QByteArray()));
    ASSERT_EVENTUALLY_EQ(commands.count(), 1, 10000);
    EXPECT_EQ(next.state(), QLocalSocket::ConnectedState);
}

// A connection's name is its own: the next client, handed the descriptor of
// one that ended, is not named as that one was (an end heard of late would
// otherwise be taken for the new connection's).
TEST(LocalServer, EachConnectionHasANameOfItsOwnThoughItsDescriptorIsUsedAgain)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    QSignalSpy gone(&server, &LocalServer::signal_socketDisconnected);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        QLocalSocket client;
        client.connectToServer(LocalSocketPath::fullPath(name));
        ASSERT_TRUE(client.waitForConnected(10000));
        client.write(Socket::buildFrame("5", QByteArray()));
        ASSERT_EVENTUALLY_EQ(commands.count(), i + 1, 10000);
        names.push_back(commands.at(i).at(0).toString().toStdString());
        client.disconnectFromServer();
        // The end is heard of, under the connection's name, before the next
        // client comes (whose descriptor is then the one just freed).
        ASSERT_EVENTUALLY_EQ(gone.count(), i + 1, 10000);
        EXPECT_EQ(gone.at(i).at(0).toString().toStdString(), names.back());
    }
    EXPECT_NE(names[0], names[1]);
    EXPECT_NE(names[1], names[2]);
    EXPECT_NE(names[0], names[2]);
}

TEST(LocalServer, SocketFileIsInTheRuntimeFolderForItsUserOnly)
{
    const QString name = uniqueName();
    LocalServer server(name);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QString path = LocalSocketPath::fullPath(name);
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/"));
    const QFileInfo info(path);
    ASSERT_TRUE(info.exists());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
}

TEST(LocalServer, PeerCredentialsOfTheSameUserAreAccepted)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(LocalSocketPath::peerIsSameUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);
    EXPECT_FALSE(LocalSocketPath::peerIsSameUser(-1));
}

struct sockaddr_un addressOf(const QString &path)
{
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return address;
}

// A socket file whose server is gone: bound, then closed without unlinking.
void leaveStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const struct sockaddr_un address = addressOf(path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
}

TEST(LocalServer, StaleSocketFileIsReplacedButALiveServerIsNot)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    leaveStaleSocket(path);
    ASSERT_TRUE(QFileInfo::exists(path));
    LocalServer server(name);
    server.startServer();
    EXPECT_TRUE(server.isListening());

    // A second server on the same name does not take over; it retries each
    // second and comes up once the first one is gone.
    LocalServer second(name);
    second.startServer();
    EXPECT_FALSE(second.isListening());
    QLocalSocket client;
    client.connectToServer(path);
    EXPECT_TRUE(client.waitForConnected(1000));
    client.disconnectFromServer();
    server.close();
    ASSERT_EVENTUALLY(second.isListening(), 10000);

    // A file that is no socket is never removed.
    const QString other = LocalSocketPath::fullPath(uniqueName());
    QFile plain(other);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(LocalSocketPath::removeIfStale(other));
    EXPECT_TRUE(QFileInfo::exists(other));
}

// A listening socket of this process bound at the path: another program
// that serves there (its maker runs and holds it). Closed and its file
// removed as it goes.
class NameHolder
{
public:
    explicit NameHolder(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const struct sockaddr_un address = addressOf(path);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
            || ::listen(m_fd, 50) != 0)
            release();
    }
    ~NameHolder() { release(); }
    bool holds() const { return m_fd >= 0; }
    void release()
    {
        if (m_fd < 0)
            return;
        ::close(m_fd);
        ::unlink(m_path.constData());
        m_fd = -1;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
};

// A server whose name another program serves, from its start or taken over
// while it listens (a socket bound anew at its file), tells that it is out
// of reach once that has lasted a while, and only once; it listens at its
// name again as soon as the name is free, and serves there. A holder that
// goes within moments (a predecessor that is ending) is told of by nobody.
// (The server retried in silence: prints and the job manager's link went to
// the other program for as long as it ran, and only the log knew.)
struct OutOfReachCase
{
    const char *what;
    bool takenWhileListening;
    int heldMs;
    bool told;
};

class ServerOutOfReach : public ::testing::TestWithParam<OutOfReachCase>
{
};

TEST_P(ServerOutOfReach, IsToldOnceWhenItLastsAndTheServerServesOnceTheNameIsFree)
{
    const OutOfReachCase c = GetParam();
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    std::unique_ptr<NameHolder> holder;
    if (!c.takenWhileListening) {
        holder = std::make_unique<NameHolder>(path);
        ASSERT_TRUE(holder->holds());
    }
    LocalServer server(name);
    QSignalSpy told(&server, &LocalServer::signal_outOfReach);
    QSignalSpy listening(&server, &LocalServer::signal_listening);
    server.startServer();
    if (c.takenWhileListening) {
        ASSERT_EQ(listening.count(), 1);
        ASSERT_EQ(::unlink(QFile::encodeName(path).constData()), 0);
        holder = std::make_unique<NameHolder>(path);
        ASSERT_TRUE(holder->holds());
    } else {
        EXPECT_EQ(listening.count(), 0);
    }
    QTest::qWait(c.heldMs);
    holder->release();
    ASSERT_EVENTUALLY_EQ(listening.count(), c.takenWhileListening ? 2 : 1, 10000);
    // Told within a look or two after the time (the name was held three
    // seconds longer), and never twice.
    QTest::qWait(LocalServer::kRetryInterval);
    ASSERT_EQ(told.count(), c.told ? 1 : 0) << c.what;
    if (c.told) {
        EXPECT_EQ(told.first().at(0).toString(), path);
        EXPECT_TRUE(told.first().at(1).toBool());
    }

    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    QLocalSocket client;
    client.connectToServer(path);
    ASSERT_TRUE(client.waitForConnected(10000));
    client.write(Socket::buildFrame("5", QByteArray()));
    ASSERT_EVENTUALLY_EQ(commands.count(), 1, 10000);
}

INSTANTIATE_TEST_SUITE_P(
    LocalServer, ServerOutOfReach,
    ::testing::Values(
        OutOfReachCase{"served by another program as it starts", false, LocalServer::kOutOfReachTellAfter + 3000, true},
        OutOfReachCase{"taken over while it listens", true, LocalServer::kOutOfReachTellAfter + 3000, true},
        OutOfReachCase{"held for a moment as it starts", false, 1500, false},
        OutOfReachCase{"taken over for a moment", true, 1500, false}),
    [](const ::testing::TestParamInfo<OutOfReachCase> &info) {
        QString n = QString::fromLatin1(info.param.what);
        n.replace(QLatin1Char(' '), QString());
        return n.toStdString();
    });

// A connection to such a socket is accepted into its backlog: it is no server,
// its file is replaced and the new server serves there. A live server stays
// one, also while a child of its own holds its socket too.
TEST(LocalServer, AListeningSocketHeldOnAfterItsProgramEndedIsNoServerAndIsReplaced)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    // A process listens at the path and ends at once, leaving the socket to a
    // copy of its own that holds it and serves nobody (made before the
    // fork: the child only makes calls that are safe there).
    const struct sockaddr_un address = addressOf(path);
    const int holder = LeftoverCopy::leaveToCopyOfEndedMaker([&address] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        return fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0
               && ::listen(fd, 50) == 0;
    });
    ASSERT_GE(holder, 0);
    QLocalSocket trap;
    trap.connectToServer(path);
    EXPECT_TRUE(trap.waitForConnected(1000)); // what used to pass for a running server
    trap.abort();
    EXPECT_FALSE(LocalSocketPath::isServed(path));

    LocalServer server(name);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    EXPECT_TRUE(LocalSocketPath::isServed(path));
    // The holder, a copy of this program (as a dashboard's copy made to
    // start its converter, whose parent was killed before it could start
    // it), is ended with the socket it held: the other end of its pipe
    // has no reader left.
    ASSERT_EVENTUALLY(LeftoverCopy::hasEnded(holder), 30000);

    // A child of the server's own program holds its socket as well.
    pid_t child = -1;
    const int release = LeftoverCopy::forkHolder(child);
    ASSERT_GE(release, 0);
    EXPECT_TRUE(LocalSocketPath::isServed(path));
    EXPECT_FALSE(LocalSocketPath::removeIfStale(path));
    EXPECT_TRUE(QFileInfo::exists(path));
    ::close(release);
    ::waitpid(child, nullptr, 0);

    server.stop();
    ::close(holder);
    EXPECT_FALSE(LocalSocketPath::isServed(path));
}

// The process that made a listening socket runs but no longer holds it (it
// closed it after a child took it along, or its process number is by now
// another process's): the socket serves nobody and is replaced.
TEST(LocalServer, AListeningSocketItsRunningMakerNoLongerHoldsIsNoServer)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    const struct sockaddr_un address = addressOf(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(fd, 50), 0);
    pid_t child = -1;
    const int release = LeftoverCopy::forkHolder(child);
    ASSERT_GE(release, 0);
    ::close(fd);
    EXPECT_FALSE(LocalSocketPath::isServed(path));
    LocalServer server(name);
    server.startServer();
    EXPECT_TRUE(server.isListening());
    EXPECT_TRUE(LocalSocketPath::isServed(path));
    server.stop();
    ::close(release);
    ::waitpid(child, nullptr, 0);
}

// A listening socket that another program holds on after its maker ended (a
// child started by a killed server), its backlog filled by clients that
// nobody answers. The maker cannot be asked through a connection then.
struct FullListener {
    int release = -1;           // closing it ends the holder
    std::vector<int> clients;   // the connections queued in the backlog
    ~FullListener()
    {
        for (int fd : clients)
            ::close(fd);
        if (release >= 0)
            ::close(release);
    }
};

// Connects to the path until its backlog is full; false when it never fills.
bool fillBacklog(const QString &path, std::vector<int> &clients)
{
    const struct sockaddr_un address = addressOf(path);
    for (int i = 0; i < 500; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
            const bool full = errno == EAGAIN;
            ::close(fd);
            return full;
        }
        clients.push_back(fd);
    }
    return false;
}

bool leaveFullListenerHeldByAnotherProgram(const QString &path, FullListener &held)
{
    int release[2], started[2];
    if (::pipe2(release, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(started, O_CLOEXEC) != 0) {
        ::close(release[0]);
        ::close(release[1]);
        return false;
    }
    held.release = release[1];
    // Made before the fork: the child only makes calls that are safe there.
    const struct sockaddr_un address = addressOf(path);
    const pid_t maker = ::fork();
    if (maker == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0); // inherited across exec
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0)
            ::_exit(1);
        if (::fork() == 0) {
            // `cat` waits for the end of the release pipe on its input.
            ::dup2(release[0], 0);
            ::execl("/bin/cat", "cat", static_cast<char *>(nullptr));
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(release[0]);
    ::close(started[1]);
    // The pipe's end comes when the maker has ended and its child runs `cat`.
    char byte;
    while (::read(started[0], &byte, 1) > 0) {
    }
    ::close(started[0]);
    int status = -1;
    if (maker < 0 || ::waitpid(maker, &status, 0) != maker || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    return fillBacklog(path, held.clients);
}

// Such a socket is replaced: only this program's processes serve its names,
// and none holds it. A server of this program that takes no connection for a
// while (its backlog full too) stays the server of its name.
TEST(LocalServer, AFullBacklogHeldOnByAnotherProgramIsReplacedButABusyServerIsNot)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    FullListener held;
    ASSERT_TRUE(leaveFullListenerHeldByAnotherProgram(path, held));
    EXPECT_FALSE(LocalSocketPath::isServed(path));
    LocalServer server(name);
    server.startServer();
    ASSERT_TRUE(server.isListening());

    // No event is handled here: the server takes none of these.
    FullListener waiting;
    ASSERT_TRUE(fillBacklog(path, waiting.clients));
    EXPECT_TRUE(LocalSocketPath::isServed(path));
    EXPECT_FALSE(LocalSocketPath::removeIfStale(path));
    EXPECT_TRUE(QFileInfo::exists(path));
    server.stop();
}

// The same, held on by a copy of this very program that its maker left
// behind as it ended (a dashboard killed while it started its converter):
// the socket tells its maker through the copy's descriptor, and a maker that
// is gone serves nobody; the copy is ended with the socket it held.
TEST(LocalServer, AFullBacklogHeldOnByACopyOfThisProgramWhoseMakerEndedIsReplaced)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    const struct sockaddr_un address = addressOf(path);
    FullListener held;
    held.release = LeftoverCopy::leaveToCopyOfEndedMaker([&address] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        return fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0
               && ::listen(fd, 4) == 0;
    });
    ASSERT_GE(held.release, 0);
    ASSERT_TRUE(fillBacklog(path, held.clients));
    EXPECT_FALSE(LocalSocketPath::isServed(path));
    LocalServer server(name);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    EXPECT_TRUE(LocalSocketPath::isServed(path));
    ASSERT_EVENTUALLY(LeftoverCopy::hasEnded(held.release), 30000);
    server.stop();
}

// A server handing its name to a successor (a restarting program): stop()
// frees the name at once and for good, while its connected clients stay
// linked; the successor that was retrying tells when it listens.
TEST(LocalServer, StopFreesTheNameForASuccessorAndKeepsItsClients)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    auto server = std::make_unique<LocalServer>(name);
    QSignalSpy firstListening(server.get(), &LocalServer::signal_listening);
    server->startServer();
    ASSERT_TRUE(server->isListening());
    EXPECT_EQ(firstListening.count(), 1);
    QLocalSocket client;
    client.connectToServer(path);
    ASSERT_TRUE(client.waitForConnected(10000));
    ASSERT_EVENTUALLY_EQ(server->freeClientSlots(), LocalServer::kMaximumClients - 1, 10000);

    LocalServer successor(name);
    QSignalSpy listening(&successor, &LocalServer::signal_listening);
    successor.startServer();
    EXPECT_FALSE(successor.isListening());
    EXPECT_EQ(listening.count(), 0);

    server->stop();
    EXPECT_FALSE(server->isListening());
    ASSERT_TRUE(listening.wait(10000));
    EXPECT_TRUE(successor.isListening());
    // The stopped server's client is still linked to it: its command arrives.
    QSignalSpy commands(server.get(), &LocalServer::signal_commandReady);
    client.write(Socket::buildFrame("5", QByteArray()));
    ASSERT_TRUE(commands.wait(10000));
    EXPECT_EQ(client.state(), QLocalSocket::ConnectedState);
    // ... and it never takes the name back, not even by a retry.
    server->startServer();
    EXPECT_FALSE(server->isListening());
    QLocalSocket next;
    next.connectToServer(path);
    ASSERT_TRUE(next.waitForConnected(10000));
    ASSERT_EVENTUALLY_EQ(successor.freeClientSlots(), LocalServer::kMaximumClients - 1, 10000);
    EXPECT_EQ(firstListening.count(), 1);
}

// A client that arrives while the process has no file descriptor left
// cannot be accepted; the socket layer then closes the listening socket and
// removes its file. The server listens again once descriptors are free, and
// the next client is served.
// Whether a client that connects now has its command served: 0 when it is,
// 1 when it cannot connect, 2 when its command is not served.
int newClientServed(LocalServer &server, const QString &path)
{
    QLocalSocket next;
    next.connectToServer(path);
    // The server runs on this thread: it takes the clients waiting before
    // this one (which may fill the listening socket's queue) while it waits.
    if (!QTest::qWaitFor([&] { return next.state() == QLocalSocket::ConnectedState; }, 10000))
        return 1;
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    next.write(Socket::buildFrame("5", QByteArray()));
    if (!QTest::qWaitFor([&] { return commands.count() == 1; }, 10000))
        return 2;
    return 0;
}

// A client that connects while the server has no descriptor left to accept
// it with waits in the listening socket's queue: the server keeps listening
// (its socket file stays, the next program that starts can link) and serves
// the client's command once there are descriptors again. The socket layer's
// accept used to fail, close the listening socket with the client in its
// queue and remove the file until the server listened again.
TEST(LocalServer, AClientMetWithNoDescriptorLeftWaitsAndIsServed)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    // Connections of earlier cases that still end would free descriptors
    // in the middle of the case.
    ASSERT_EVENTUALLY_EQ(LocalSocketWorker::runningConnections(), 0, 10000);
    LocalServer server(name);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    QSignalSpy listening(&server, &LocalServer::signal_listening);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);

    // The client's socket is made first; then every descriptor is taken
    // (under a lowered limit, so that few are needed) and it connects.
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    const auto closeClient = qScopeGuard([client] { ::close(client); });
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    int highest = 0;
    for (int fd = 0; fd < 4096; ++fd)
        if (::fcntl(fd, F_GETFD) != -1)
            highest = fd;
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(highest + 64);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> taken;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = path.toLocal8Bit();
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    const bool connected = ::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    const QByteArray frame = Socket::buildFrame("5", QByteArray());
    const bool sent = connected && ::send(client, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) == frame.size();
    // The server meets the client with no descriptor to take it with; then
    // a few come free (another connection of the process ends), not enough
    // to serve the client with: it goes on waiting, not turned away.
    QTest::qWait(300);
    for (int i = 0; i < 2 && !taken.empty(); ++i) {
        ::close(taken.back());
        taken.pop_back();
    }
    QTest::qWait(300);
    char byte = 0;
    const ssize_t peeked = ::recv(client, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    const bool turnedAway = peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    const bool fileStayed = QFileInfo::exists(path);
    for (int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_TRUE(connected);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(fileStayed) << "the listening socket was closed";
    EXPECT_FALSE(turnedAway) << "the client was turned away while descriptors were short";
    EXPECT_TRUE(QTest::qWaitFor([&] { return commands.count() == 1; }, 10000)) << "the waiting client was not served";
    EXPECT_EQ(listening.count(), 0) << "the server had to listen again";
    EXPECT_EQ(newClientServed(server, path), 0);
    ::shutdown(client, SHUT_RDWR);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 10000);
}

// Peers of another user that reach the socket (its folder and file opened
// to everyone here, as a careless setup would), dozens at once, each sending
// a command: each is closed unheard and takes no slot, and a peer of the
// user is served next. Needs root, to run the peers as another user.
TEST(LocalServer, PeersOfAnotherUserAreClosedUnheardAndTheServerServesOn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running peers as another user needs root";
    QTemporaryDir folder(QStringLiteral("/tmp/talvex-other-user-XXXXXX")); // reachable by everyone
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    const QString path = folder.filePath("server");
    LocalServer server(path);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);

    // Made before the fork: the child only makes calls that are safe there.
    constexpr int kPeers = 30;
    const QByteArray frame = Socket::buildFrame("5", QByteArray());
    const sockaddr_un address = addressOf(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0
            || ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(10);
        int fds[kPeers];
        for (int &fd : fds) {
            fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                ::_exit(11);
            ::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL);
        }
        for (int fd : fds) {
            pollfd p{fd, POLLIN, 0};
            char byte;
            // Closed, or reset (the frame it sent was never read).
            if (::poll(&p, 1, 30000) != 1 || ::recv(fd, &byte, 1, 0) > 0)
                ::_exit(12); // not closed by the server
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 60000));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(commands.count(), 0);
    EXPECT_EQ(server.freeClientSlots(), LocalServer::kMaximumClients);
    EXPECT_EQ(newClientServed(server, path), 0);
}

// Takes every free descriptor but `spare` under a lowered limit; gives them
// back (and the limit) when it goes.
class DescriptorsTaken
{
public:
    explicit DescriptorsTaken(int spare)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        int highest = 0;
        for (int fd = 0; fd < 4096; ++fd)
            if (::fcntl(fd, F_GETFD) != -1)
                highest = fd;
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(highest + 64);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_taken.push_back(fd);
        for (int i = 0; i < spare && !m_taken.empty(); ++i) {
            ::close(m_taken.back());
            m_taken.pop_back();
        }
    }
    ~DescriptorsTaken()
    {
        for (int fd : m_taken)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &m_saved);
    }

private:
    rlimit m_saved{};
    std::vector<int> m_taken;
};

// A client connects while the process has one free descriptor left: taken
// for its connection, it would leave none for the thread that serves it.
// The client waits until the descriptors come back and is served then, and
// so is the next one. Run in a child process of its own (what fails ends the
// whole process): the exit code names the step that failed, 0 when the
// server served on. Before, the client was accepted and turned away.
int serveAfterAClientMetTheLastDescriptor()
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    server.startServer();
    if (!server.isListening())
        return 2;
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    const QByteArray frame = Socket::buildFrame("5", QByteArray());
    {
        DescriptorsTaken taken(1);
        if (::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::send(client, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) != frame.size())
            return 3;
        QTest::qWait(500);
    }
    // Not turned away while it waited.
    pollfd closed{client, POLLIN, 0};
    if (::poll(&closed, 1, 0) != 0)
        return 4;
    if (!QTest::qWaitFor([&] { return commands.count() == 1; }, 10000))
        return 5;
    ::close(client);
    if (const int failed = newClientServed(server, path))
        return 5 + failed;
    return 0;
}

TEST(LocalServer, AClientMetWithTheLastDescriptorWaitsAndTheServerServesOn)
{
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    // exit, not _Exit: the child's own private folders go as it ends.
    EXPECT_EXIT(std::exit(serveAfterAClientMetTheLastDescriptor()), ::testing::ExitedWithCode(0), "");
}

// Whether the descriptor has something to read (or its end) within the time,
// while the event loop of this thread turns.
bool readableWithin(int fd, int milliseconds)
{
    return QTest::qWaitFor(
        [fd] {
            pollfd p{fd, POLLIN, 0};
            return ::poll(&p, 1, 0) == 1;
        },
        milliseconds);
}

// A burst of clients, far more than there are slots, arrives at once while
// the server has only `spare` descriptors left: the connections it accepts
// and the threads that serve them take the last ones. Then the clients go
// and the descriptors come back: every slot must be free and the next client
// served. The clients are a process of their own (their descriptors are
// not the server's). Run in a child process of its own (what fails may end
// the whole process): the exit code names the step that failed, 0 when the
// server served on.
int serveAfterABurstTookTheLastDescriptors(int spare, int clients)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    LocalServer server(name);
    server.startServer();
    if (!server.isListening())
        return 2;
    int go[2], done[2];
    if (::pipe2(go, O_CLOEXEC) != 0 || ::pipe2(done, O_CLOEXEC) != 0)
        return 2;
    const sockaddr_un address = addressOf(path);
    const QByteArray frame = Socket::buildFrame("5", QByteArray());
    const pid_t child = ::fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        // The server's own descriptors (its listening socket) are not the
        // clients' to hold.
        for (int fd = 3; fd < 4096; ++fd)
            if (fd != go[0] && fd != done[1])
                ::close(fd);
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1)
            ::_exit(1);
        std::vector<int> fds;
        for (int i = 0; i < clients; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (fd < 0)
                break;
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
                ::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL);
                fds.push_back(fd);
            } else {
                ::close(fd); // the backlog is full, or the server closed it
            }
        }
        (void)!::write(done[1], "c", 1);
        if (::read(go[0], &byte, 1) != 1)
            ::_exit(1);
        for (int fd : fds)
            ::close(fd);
        (void)!::write(done[1], "r", 1);
        ::pause();
        ::_exit(0);
    }
    const auto endChild = qScopeGuard([child] {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    });
    char byte = 0;
    {
        DescriptorsTaken taken(spare);
        (void)!::write(go[1], "g", 1);
        if (!readableWithin(done[0], 30000) || ::read(done[0], &byte, 1) != 1)
            return 3;
        // The server meets the clients with the few descriptors it has.
        QTest::qWait(1000);
        (void)!::write(go[1], "r", 1);
        if (!readableWithin(done[0], 30000) || ::read(done[0], &byte, 1) != 1)
            return 3;
        QTest::qWait(300);
    }
    if (!QTest::qWaitFor([&] { return server.freeClientSlots() == LocalServer::kMaximumClients; }, 10000))
        return 4;
    // A listening socket closed for want of a descriptor is made anew.
    if (!QTest::qWaitFor([&] { return LocalSocketPath::exists(path); }, LocalServer::kWatchInterval * 5))
        return 5;
    if (const int failed = newClientServed(server, path))
        return 5 + failed;
    return 0;
}

struct DescriptorBurst
{
    const char *name;
    int spare;
};

class BurstShortOfDescriptors : public ::testing::TestWithParam<DescriptorBurst>
{
};

TEST_P(BurstShortOfDescriptors, LeavesTheServerServingOnceTheClientsAreGone)
{
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    const int spare = GetParam().spare;
    EXPECT_EXIT(std::exit(serveAfterABurstTookTheLastDescriptors(spare, 200)), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(LocalServer, BurstShortOfDescriptors,
                         ::testing::Values(DescriptorBurst{"NoneSpare", 0}, DescriptorBurst{"FewSpare", 6},
                                           DescriptorBurst{"TenSpare", 10}, DescriptorBurst{"TwelveSpare", 12},
                                           DescriptorBurst{"FourteenSpare", 14}, DescriptorBurst{"SixteenSpare", 16},
                                           DescriptorBurst{"EighteenSpare", 18}, DescriptorBurst{"MoreSpare", 24},
                                           DescriptorBurst{"ManySpare", 40}),
                         [](const ::testing::TestParamInfo<DescriptorBurst> &info) { return info.param.name; });

int descriptorsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// A client that connects while the server has too few descriptors to serve
// it (or none at all) and that goes on waiting for the inactivity interval
// is turned away: its link looked made, and what it sent went unanswered
// for as long as the shortage lasted. Once descriptors are back the server
// serves the next client, and holds no descriptor it did not hold before.
// Run in a child process of its own; the exit code names the step that
// failed, 0 when the client was told and the server served on.
int turnAwayAClientLeftWaitingForDescriptors(int spare)
{
    Socket::setInactivityInterval(500);
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    server.startServer();
    if (!server.isListening())
        return 2;
    const int descriptors = descriptorsOfThisProcess();
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    const QByteArray frame = Socket::buildFrame("5", QByteArray());
    bool told = false;
    {
        DescriptorsTaken taken(spare);
        if (::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::send(client, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) != frame.size())
            return 3;
        // Closed, or reset (the frame it sent was never read).
        char byte = 0;
        told = readableWithin(client, 10000) && ::recv(client, &byte, 1, MSG_DONTWAIT) <= 0;
    }
    ::close(client);
    if (!told)
        return 4;
    if (!LocalSocketPath::exists(path))
        return 5;
    if (const int failed = newClientServed(server, path))
        return 5 + failed;
    if (!QTest::qWaitFor([&] { return server.freeClientSlots() == LocalServer::kMaximumClients
                                      && LocalSocketWorker::runningConnections() == 0; },
                         10000))
        return 8;
    if (descriptorsOfThisProcess() != descriptors)
        return 9;
    return 0;
}

class ClientWaitingForDescriptors : public ::testing::TestWithParam<DescriptorBurst>
{
};

TEST_P(ClientWaitingForDescriptors, PastTheIntervalIsTurnedAwayAndTheServerServesOn)
{
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    const int spare = GetParam().spare;
    EXPECT_EXIT(std::exit(turnAwayAClientLeftWaitingForDescriptors(spare)), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(LocalServer, ClientWaitingForDescriptors,
                         ::testing::Values(DescriptorBurst{"NoneSpare", 0}, DescriptorBurst{"TooFewSpare", 2}),
                         [](const ::testing::TestParamInfo<DescriptorBurst> &info) { return info.param.name; });

// Leaves the process's address space only `room` bytes to grow by, under a
// lowered limit, while it lives.
class AddressSpaceShort
{
public:
    explicit AddressSpaceShort(rlim_t room)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        qint64 kib = 0;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmSize:"))
                    kib = line.simplified().split(' ').value(1).toLongLong();
        }
        ::getrlimit(RLIMIT_AS, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(kib) * 1024 + room;
        m_lowered = kib > 0 && ::setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceShort() { ::setrlimit(RLIMIT_AS, &m_saved); }
    bool lowered() const { return m_lowered; }

private:
    rlimit m_saved{};
    bool m_lowered = false;
};

// Clients met while no thread can be started to serve them (here the
// address space has no room for a thread's stack) are refused, and a link
// made meanwhile fails as a lost link; once threads can be had again every
// slot is free and a client is served. Run in a child process of its own:
// the exit code names the step that failed, 0 when the server served on.
int serveAfterThreadsCouldNotBeStarted()
{
    // Stacks far larger than the room left (none of that size is cached).
    pthread_attr_t large;
    ::pthread_attr_init(&large);
    ::pthread_attr_setstacksize(&large, 64u << 20);
    ::pthread_setattr_default_np(&large);
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    LocalServer server(name);
    server.startServer();
    if (!server.isListening())
        return 2;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = path.toLocal8Bit();
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    std::vector<int> clients;
    for (int i = 0; i < LocalServer::kMaximumClients; ++i)
        clients.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    LocalSocketWorker link;
    QSignalSpy linkFailed(&link, &LocalSocketWorker::signal_showErrorAndQuit);
    {
        AddressSpaceShort shortOfRoom(16u << 20);
        if (!shortOfRoom.lowered())
            return 3;
        for (int client : clients)
            if (::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                return 3;
        // Each client sees its end closed.
        const bool refused = QTest::qWaitFor(
            [&] {
                for (int client : clients) {
                    pollfd end{client, POLLIN, 0};
                    char byte = 0;
                    if (::poll(&end, 1, 0) != 1 || ::recv(client, &byte, 1, MSG_DONTWAIT) != 0)
                        return false;
                }
                return true;
            },
            10000);
        if (!refused)
            return 4;
        link.connectToServer(name, 0, 0);
    }
    for (int client : clients)
        ::close(client);
    if (!QTest::qWaitFor([&] { return linkFailed.count() == 1; }, 10000) || link.write("5", QByteArray()))
        return 5;
    if (!QTest::qWaitFor([&] { return server.freeClientSlots() == LocalServer::kMaximumClients; }, 10000))
        return 6;
    if (const int failed = newClientServed(server, path))
        return 6 + failed;
    return 0;
}

TEST(LocalServer, ClientsMetWhileNoThreadCanBeStartedAreRefusedAndTheServerServesOn)
{
    if (builtWithAddressSanitizer())
        GTEST_SKIP() << "the sanitizer maps memory of its own for allocations and threads: a short address space "
                        "would fail those, not only the start of the server's thread";
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_EXIT(std::exit(serveAfterThreadsCouldNotBeStarted()), ::testing::ExitedWithCode(0), "");
}

TEST(LocalServer, WritesReachEveryClientWorkerAndNobodyWhenEmpty)
{
    const QString name = uniqueName();
    LocalServer server(name);
    server.startServer();
    server.write("28"); // no client yet: nothing happens

    LocalSocketWorker first, second;
    QSignalSpy firstCommands(&first, &LocalSocketWorker::signal_commandReady);
    QSignalSpy secondCommands(&second, &LocalSocketWorker::signal_commandReady);
    QSignalSpy connected(&first, &LocalSocketWorker::signal_connected);
    first.connectToServer(name, 0, 0);
    second.connectToServer(name, 0, 0);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 8, 10000);
    EXPECT_GE(connected.count(), 1);

    server.write("6", QVariant(3));
    ASSERT_EVENTUALLY_EQ(firstCommands.count(), 1, 10000);
    ASSERT_EVENTUALLY_EQ(secondCommands.count(), 1, 10000);
    EXPECT_EQ(firstCommands.first().at(0).toString(), name);
    EXPECT_EQ(firstCommands.first().at(1).toString(), "6");
    EXPECT_EQ(firstCommands.first().at(2).toList(), QVariantList{3});

    // And the other way: a client worker's command reaches the server.
    QSignalSpy serverCommands(&server, &LocalServer::signal_commandReady);
    EXPECT_TRUE(first.write("8", QVariantList{12, 3, QVariant::fromValue(QTransform::fromScale(2, 2))}));
    ASSERT_EVENTUALLY_EQ(serverCommands.count(), 1, 10000);
    const QVariantList arguments = serverCommands.first().at(2).toList();
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments.at(2).value<QTransform>(), QTransform::fromScale(2, 2));
}

namespace {

int threadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Whether the peer of the descriptor closed the link within ten seconds.
bool linkCut(int fd)
{
    pollfd watched{fd, POLLIN, 0};
    char byte;
    return ::poll(&watched, 1, 10000) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

} // namespace

// The program's end: the thread of every connection of the process (the
// clients of a server still there, a link the program made) is ended and
// waited for, and their peers see their links cut. (They ran on while the
// program's objects were destroyed.) A server that goes ends its own
// clients' links itself.
TEST(LocalSocketWorker, EndingAllConnectionsEndsEveryConnectionsThreadAndCutsItsLink)
{
    const QString name = uniqueName();
    auto server = std::make_unique<LocalServer>(name);
    server->startServer();
    ASSERT_TRUE(server->isListening());
    const struct sockaddr_un address = addressOf(LocalSocketPath::fullPath(name));
    std::vector<int> clients;
    const auto closeClients = qScopeGuard([&clients] {
        for (const int fd : clients)
            ::close(fd);
    });
    for (int i = 0; i < 3; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        clients.push_back(fd);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    }
    ASSERT_EVENTUALLY_EQ(server->freeClientSlots(), LocalServer::kMaximumClients - 3, 10000);
    const QString otherName = uniqueName();
    QLocalServer other;
    ASSERT_TRUE(other.listen(LocalSocketPath::fullPath(otherName)));
    LocalSocketWorker link;
    link.connectToServer(otherName, 0, 0);
    ASSERT_TRUE(other.waitForNewConnection(10000));
    QLocalSocket *otherEnd = other.nextPendingConnection();
    ASSERT_TRUE(otherEnd);
    // The second server's end of the link is this thread's.
    ASSERT_GE(LocalSocketWorker::runningConnections(), 4);
    const int threads = threadsOfThisProcess();

    EXPECT_TRUE(LocalSocketWorker::endAllConnections(10000));
    EXPECT_EQ(LocalSocketWorker::runningConnections(), 0);
    ASSERT_EVENTUALLY(threadsOfThisProcess() <= threads - 4, 10000);
    for (const int fd : clients)
        EXPECT_TRUE(linkCut(fd));
    ASSERT_EVENTUALLY(otherEnd->state() == QLocalSocket::UnconnectedState, 10000);
    server.reset();
}

TEST(LocalSocketWorker, ServerClosingGivesTheLinkErrorOnceAndWritesFail)
{
    const QString name = uniqueName();
    QLocalServer server;
    ASSERT_TRUE(server.listen(LocalSocketPath::fullPath(name)));

    LocalSocketWorker worker;
    QSignalSpy quit(&worker, &LocalSocketWorker::signal_showErrorAndQuit);
    QSignalSpy connected(&worker, &LocalSocketWorker::signal_connected);
    worker.connectToServer(name, 0, 0);
    ASSERT_EVENTUALLY_EQ(connected.count(), 1, 10000);
    ASSERT_TRUE(server.waitForNewConnection(10000));
    QLocalSocket *serverEnd = server.nextPendingConnection();
    ASSERT_TRUE(serverEnd);

    serverEnd->disconnectFromServer(); // the server end closes the connection
    ASSERT_EVENTUALLY_EQ(quit.count(), 1, 10000);
    ASSERT_EVENTUALLY(worker.lastError() != -2, 10000);
    EXPECT_FALSE(worker.write("0", QByteArray()));
    EXPECT_FALSE(worker.write("2", QVariant(1)));
    ASSERT_EQ(quit.count(), 1);
    EXPECT_EQ(quit.first().at(0).toString(), "Communication Link Error");
    EXPECT_EQ(quit.first().at(1).toString(),
              "The Talvex Job Manager cannot link to the Talvex Dashboard.\n\n"
              "This is commonly because the Talvex Dashboard is not currently running.\n\n"
              "The program will now exit.");
    EXPECT_EQ(quit.first().at(2).toInt(), 1);
}

TEST(LocalSocketWorker, MissingServerIsAnErrorThatRefusesWrites)
{
    LocalSocketWorker worker;
    QSignalSpy errors(&worker, &LocalSocketWorker::signal_error);
    QSignalSpy quit(&worker, &LocalSocketWorker::signal_showErrorAndQuit);
    worker.connectToServer(uniqueName(), 0, 0);
    ASSERT_EVENTUALLY_EQ(errors.count(), 1, 10000);
    EXPECT_EQ(errors.first().first().value<QLocalSocket::LocalSocketError>(), QLocalSocket::ServerNotFoundError);
    EXPECT_FALSE(worker.write("0", QByteArray()));
    EXPECT_FALSE(worker.write("0", QByteArray()));
    EXPECT_EQ(quit.count(), 1);
}

}

namespace {

// A listener of the test's own whose backlog is full: a link made to it now
// waits in the kernel until the listener takes what queued before it.
struct FullBacklog {
    int listener = -1;
    std::vector<int> queued;
    ~FullBacklog()
    {
        for (int fd : queued)
            ::close(fd);
        if (listener >= 0)
            ::close(listener);
    }
    bool listen(const QString &path)
    {
        const struct sockaddr_un address = addressOf(path);
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return listener >= 0 && ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            && ::listen(listener, 1) == 0 && fillBacklog(path, queued);
    }
    // Takes the next connection within the time; -1 when none came.
    int accept(int milliseconds)
    {
        pollfd watched{listener, POLLIN, 0};
        if (::poll(&watched, 1, milliseconds) != 1)
            return -1;
        return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    }
};

// A plain server at a path that turns the links it takes away for now (the
// notice of a slot coming free, then the close), `turnAway` of them (every
// one when negative), and keeps the next one.
struct TurningAwayServer {
    explicit TurningAwayServer(QString at, int turnAway) : path(std::move(at))
    {
        const struct sockaddr_un address = addressOf(path);
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        listening = listener >= 0
            && ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            && ::listen(listener, 16) == 0;
        if (!listening)
            return;
        thread = std::thread([this, turnAway] {
            while (!done.load() && taken.load() < 0) {
                pollfd watched{listener, POLLIN, 0};
                if (::poll(&watched, 1, 50) != 1)
                    continue;
                const int link = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (link < 0)
                    continue;
                if (turnAway >= 0 && turnedAway.load() == turnAway) {
                    taken = link;
                    break;
                }
                const char notice[8] = {};
                ::send(link, notice, sizeof notice, MSG_NOSIGNAL);
                ::close(link);
                ++turnedAway;
            }
        });
    }
    ~TurningAwayServer()
    {
        done = true;
        if (thread.joinable())
            thread.join();
        if (taken.load() >= 0)
            ::close(taken.load());
        if (listener >= 0)
            ::close(listener);
        QFile::remove(path);
    }

    QString path;
    int listener = -1;
    bool listening = false;
    std::atomic<bool> done{false};
    std::atomic<int> turnedAway{0};
    std::atomic<int> taken{-1}; // the link kept
    std::thread thread;
};

// Reads what arrives on the descriptor until the time is out or the size is reached.
QByteArray readUpTo(int fd, int size, int milliseconds)
{
    QByteArray bytes;
    QDeadlineTimer deadline(milliseconds);
    while (bytes.size() < size && !deadline.hasExpired()) {
        pollfd watched{fd, POLLIN, 0};
        if (::poll(&watched, 1, int(qMax<qint64>(1, deadline.remainingTime()))) != 1)
            break;
        char buffer[4096];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        bytes.append(buffer, int(got));
    }
    return bytes;
}

} // namespace

// A server whose queue of waiting links is full (a burst of clients) takes a
// new link a moment later: the commands written meanwhile reach it, in order.
// (They were dropped unsent while the link was still being made.)
TEST(LocalSocketWorker, CommandsWrittenWhileTheLinkWaitsForAFullServerArriveOnceItIsTaken)
{
    const QString name = uniqueName();
    FullBacklog server;
    ASSERT_TRUE(server.listen(LocalSocketPath::fullPath(name)));
    const auto removeFile = qScopeGuard([&name] { QFile::remove(LocalSocketPath::fullPath(name)); });

    LocalSocketWorker worker;
    QSignalSpy connected(&worker, &LocalSocketWorker::signal_connected);
    QSignalSpy quit(&worker, &LocalSocketWorker::signal_showErrorAndQuit);
    worker.connectToServer(name, 0, 0);
    EXPECT_TRUE(worker.write("24", QVariantList{QVariant(QStringList{"a.svg"})}));
    EXPECT_TRUE(worker.write("7", QVariant(5)));
    QTest::qWait(300);
    EXPECT_EQ(connected.count(), 0);

    for ([[maybe_unused]] int fd : server.queued) {
        const int taken = server.accept(5000);
        ASSERT_GE(taken, 0);
        ::close(taken);
    }
    const QByteArray expected = Socket::buildFrame("24", Socket::serializeArguments({QVariant(QStringList{"a.svg"})}))
        + Socket::buildFrame("7", Socket::serializeArguments({QVariant(5)}));
    int link = -1;
    // The queued clients' links were taken; the worker's comes next.
    QDeadlineTimer deadline(10000);
    while (link < 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        link = server.accept(50);
    }
    ASSERT_GE(link, 0);
    const auto closeLink = qScopeGuard([link] { ::close(link); });
    QByteArray received;
    while (received.size() < expected.size() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        received += readUpTo(link, expected.size() - received.size(), 50);
    }
    EXPECT_EQ(received.toHex(), expected.toHex());
    EXPECT_EQ(quit.count(), 0);
}

// A server that takes no new link at all (its queue stays full): the socket
// layer gives the link up after half a minute, and that is the link error,
// told once, with writes refused from then on. (The link was dropped without
// a word: every later command vanished while its writer was told it went.)
TEST(LocalSocketWorker, ALinkThatAFullServerNeverTakesIsTheLinkError)
{
    const QString name = uniqueName();
    FullBacklog server;
    ASSERT_TRUE(server.listen(LocalSocketPath::fullPath(name)));
    const auto removeFile = qScopeGuard([&name] { QFile::remove(LocalSocketPath::fullPath(name)); });

    LocalSocketWorker worker;
    QSignalSpy quit(&worker, &LocalSocketWorker::signal_showErrorAndQuit);
    worker.connectToServer(name, 0, 0);
    EXPECT_TRUE(worker.write("7", QVariant(5)));
    ASSERT_EVENTUALLY_EQ(quit.count(), 1, 60000);
    EXPECT_EQ(quit.first().at(0).toString(), "Communication Link Error");
    EXPECT_FALSE(worker.write("7", QVariant(6)));
    EXPECT_EQ(quit.count(), 1);
}

// A server that turns every link away for now (the notice of a slot coming
// free, then the close) and never takes one: the link is made again and
// again, and once it has been in the making for the link's time that is the
// link error, told once, with writes refused from then on; it never hangs.
TEST(LocalSocketWorker, ALinkTurnedAwayForNowAgainAndAgainIsTheLinkErrorInTime)
{
    const QString name = uniqueName();
    TurningAwayServer server(LocalSocketPath::fullPath(name), -1);
    ASSERT_TRUE(server.listening);
    std::atomic<int> &turnedAway = server.turnedAway;

    LocalSocketWorker worker;
    QSignalSpy quit(&worker, &LocalSocketWorker::signal_showErrorAndQuit);
    QSignalSpy lost(&worker, &LocalSocketWorker::signal_disconnected);
    worker.connectToServer(name, 0, 0);
    EXPECT_TRUE(worker.write("7", QVariant(5)));
    ASSERT_EVENTUALLY(turnedAway.load() >= 3, 20000);
    EXPECT_EQ(quit.count(), 0) << "ended while the link was still in the making";
    ASSERT_EVENTUALLY_EQ(quit.count(), 1, 3 * LocalSocket::kConnectWaitMilliseconds);
    EXPECT_GE(turnedAway.load(), 10) << "the link was given up before its time";
    EXPECT_EQ(quit.first().at(0).toString(), "Communication Link Error");
    EXPECT_FALSE(worker.write("7", QVariant(6)));
    EXPECT_EQ(quit.count(), 1);
    EXPECT_EQ(lost.count(), 1);
    const int links = turnedAway.load();
    QTest::qWait(3 * LocalSocket::kLinkAgainPauseMilliseconds);
    EXPECT_EQ(turnedAway.load(), links) << "still linking after the link error";
}

// A server that turns the first links away for now (the notice of a slot
// coming free, then the close) and takes the third: the commands written
// before the first was turned away and those written while the link waited
// to be made again all arrive on the link taken, in order. (One written in
// the pause before the link was made again went to the link turned away and
// was lost: a job manager started while the dashboard's slots were full
// waited for an answer that never came.)
TEST(LocalSocketWorker, CommandsWrittenWhileALinkTurnedAwayIsMadeAgainArriveOnTheLinkTaken)
{
    const QString name = uniqueName();
    TurningAwayServer server(LocalSocketPath::fullPath(name), 2);
    ASSERT_TRUE(server.listening);
    std::atomic<int> &turnedAway = server.turnedAway;
    std::atomic<int> &taken = server.taken;

    LocalSocketWorker worker;
    QSignalSpy quit(&worker, &LocalSocketWorker::signal_showErrorAndQuit);
    QSignalSpy connected(&worker, &LocalSocketWorker::signal_connected);
    worker.connectToServer(name, 0, 0);
    ASSERT_TRUE(connected.count() > 0 || connected.wait(10000));
    EXPECT_TRUE(worker.write("7", QVariant(1)));
    ASSERT_EVENTUALLY(turnedAway.load() >= 1, 10000);
    // Inside the pause before the link is made again, and once more while
    // the second is made and turned away.
    QTest::qWait(LocalSocket::kLinkAgainPauseMilliseconds / 5);
    EXPECT_TRUE(worker.write("7", QVariant(2)));
    ASSERT_EVENTUALLY(turnedAway.load() >= 2, 10000);
    QTest::qWait(LocalSocket::kLinkAgainPauseMilliseconds / 5);
    EXPECT_TRUE(worker.write("7", QVariant(3)));
    ASSERT_EVENTUALLY(taken.load() >= 0, 10000);
    QByteArray expected;
    for (int i = 1; i <= 3; ++i)
        expected += Socket::buildFrame("7", Socket::serializeArguments({QVariant(i)}));
    QByteArray received;
    QDeadlineTimer deadline(10000);
    while (received.size() < expected.size() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        received += readUpTo(taken.load(), expected.size() - received.size(), 50);
    }
    EXPECT_EQ(received.toHex().toStdString(), expected.toHex().toStdString());
    EXPECT_EQ(quit.count(), 0);
}
