// The local servers under many and hostile connections, counted from the
// outside: what the process holds (descriptors, threads, memory) before and
// after thousands of connections, hundreds of clients at once, and a server
// that ends and another that takes its name while clients keep coming. A
// well-behaved client must be answered at once afterwards, and each of its
// commands taken exactly once.
#include "tests/support/processreadings.h"
#include "tests/support/serverhammer.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/localsocketworker.h"
#include "common/utilities/networking/socket.h"

#include <QDataStream>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace ServerHammer;

QString uniqueName()
{
    return "TalvexServers" + QUuid::createUuid().toString(QUuid::Id128);
}

int openDescriptors()
{
    return ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd"));
}

int threads()
{
    return ProcessReadings::entriesOf(QStringLiteral("/proc/self/task"));
}

// Runs the event loop as the program does (QTest's waits sleep between
// their turns, which holds a server back) until the condition holds or the
// time is up; whether it holds.
template <typename Condition> bool runUntil(Condition condition, int milliseconds)
{
    QEventLoop loop;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    look.start();
    if (!condition())
        loop.exec();
    return condition();
}

const char *kindName(int commandType)
{
    return commandType == 0 ? "CommandServer" : "PrintDataServer";
}

// A server of either kind, as the dashboard sets them up, with what it took.
struct Served {
    explicit Served(const QString &name, int commandType) : server(name), type(commandType)
    {
        if (commandType == 1) {
            server.setByteOrder(QDataStream::LittleEndian);
            server.setCommandType(1);
        }
        QObject::connect(&server, &LocalServer::signal_commandReady, &server,
                         [this](QString, QString command, QVariantList data) {
                             if (command == QLatin1String("2") && data.size() == 1)
                                 taken.append(data.first().toString());
                         });
        QObject::connect(&server, &LocalServer::signal_rawCommandReady, &server,
                         [this](QString, QString command, QByteArray data) {
                             if (command == QLatin1String("Job") && !Socket::isRawEndMarker(data))
                                 taken.append(QString::fromLatin1(data));
                         });
    }
    LocalServer server;
    int type;
    QStringList taken;
};

// One client's well-formed message that the test can tell apart.
QByteArray marked(int commandType, const QString &mark)
{
    return commandType == 0 ? Socket::buildFrame("2", Socket::serializeArguments({QVariant(mark)}))
                            : rawFrame("Job", mark.toLatin1()) + rawFrame("Job", "\x04");
}

// A fresh client sends its message and it is taken within a few seconds.
bool freshClientIsServed(Served &served, const QByteArray &path, const QString &mark)
{
    const int fd = connectTo(path);
    if (fd < 0)
        return false;
    sendSome(fd, marked(served.type, mark));
    const bool taken = runUntil([&] { return served.taken.contains(mark); }, 5000);
    ::close(fd);
    return taken;
}

// A server of the name serves one client and goes, with every thread of its
// connections: what the process keeps for good from a first connection on
// (thread pools, the event loop's own files) is made by then.
bool servedOnceAndGone(const QString &name, int type)
{
    {
        Served warm(name, type);
        warm.server.startServer();
        if (!freshClientIsServed(warm, QFile::encodeName(LocalSocketPath::fullPath(name)), QStringLiteral("warm")))
            return false;
        warm.server.stop();
    }
    return runUntil([] { return LocalSocketWorker::runningConnections() == 0; }, 10000);
}

class ServersUnderLoad : public ::testing::TestWithParam<int>
{
protected:
    static constexpr int kInterval = 1000;
    void SetUp() override { Socket::setInactivityInterval(kInterval); }
    void TearDown() override { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); }
};

// Five thousand connections, one after another, each doing one of the things
// a client does before it goes (nothing, a whole message, half of one, a
// whole one then a reset): afterwards the server holds no descriptor and no
// thread more than before, every slot is free, its memory has not grown with
// the count, and a fresh client is served at once.
TEST_P(ServersUnderLoad, FiveThousandConnectionsLeaveNothingBehind)
{
    const int type = GetParam();
    const QString name = uniqueName();
    Served served(name, type);
    served.server.startServer();
    ASSERT_TRUE(served.server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    // The first client makes what the process keeps for good (thread
    // pools, the event loop's own files).
    ASSERT_TRUE(freshClientIsServed(served, path, QStringLiteral("warm")));
    ASSERT_TRUE(runUntil([&] { return served.server.freeClientSlots() == LocalServer::kMaximumClients; }, 10000));
    ASSERT_TRUE(runUntil([&] { return LocalSocketWorker::runningConnections() == 0; }, 10000));
    const int descriptorsBefore = openDescriptors();
    const int threadsBefore = threads();
    const int residentBefore = ProcessReadings::residentKiB(::getpid());

    std::atomic<bool> done{false};
    std::atomic<int> connected{0};
    std::thread clients([&] {
        std::mt19937 random(5000);
        for (int i = 0; i < 5000; ++i) {
            const int fd = connectTo(path);
            if (fd < 0)
                continue;
            ++connected;
            const QByteArray whole = marked(type, QStringLiteral("c%1").arg(i));
            switch (i % 4) {
            case 0: break;
            case 1: sendSome(fd, whole); break;
            case 2: sendSome(fd, whole.left(int(random() % quint32(whole.size() - 1)) + 1)); break;
            default: {
                sendSome(fd, whole);
                const linger reset{1, 0};
                ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            }
            }
            ::close(fd);
        }
        done = true;
    });
    const auto joinClients = qScopeGuard([&] {
        runUntil([&] { return done.load(); }, 60000);
        clients.join();
    });
    ASSERT_TRUE(runUntil([&] { return done.load(); }, 50000)) << connected.load() << " connected so far";
    EXPECT_EQ(connected.load(), 5000);

    ASSERT_TRUE(runUntil([&] { return served.server.freeClientSlots() == LocalServer::kMaximumClients; }, 20000));
    ASSERT_TRUE(runUntil([&] { return LocalSocketWorker::runningConnections() == 0; }, 20000));
    // Threads end and their files close a moment after their connections.
    EXPECT_TRUE(runUntil([&] { return threads() <= threadsBefore; }, 20000))
        << threads() << " threads, " << threadsBefore << " before";
    EXPECT_TRUE(runUntil([&] { return openDescriptors() <= descriptorsBefore; }, 20000))
        << openDescriptors() << " descriptors, " << descriptorsBefore << " before";
    const int residentAfter = ProcessReadings::residentKiB(::getpid());
    std::cout << "[ figures  ] resident " << residentBefore << " KiB before, " << residentAfter << " KiB after"
              << std::endl;
    EXPECT_LT(residentAfter - residentBefore, 64 * 1024);
    EXPECT_TRUE(freshClientIsServed(served, path, QStringLiteral("after")));
}

// Two hundred job manager links made at once to the command server, each
// sending one command: ten are taken, the rest turned away. Each link either
// has its command taken exactly once or is told that it is lost (the link
// error); none is silently dropped, none taken twice. The link made before
// is served throughout, and a fresh link afterwards at once.
TEST_F(ServersUnderLoad, TwoHundredLinksAtOnceAreEachTakenOnceOrTold)
{
    const QString name = uniqueName();
    Served served(name, 0);
    served.server.startServer();
    ASSERT_TRUE(served.server.isListening());

    LocalSocketWorker first;
    first.connectToServer(name, 0, 0);
    ASSERT_TRUE(first.write("2", QVariant(QStringLiteral("first"))));
    ASSERT_TRUE(runUntil([&] { return served.taken.contains(QStringLiteral("first")); }, 10000));

    constexpr int kLinks = 200;
    std::vector<std::unique_ptr<LocalSocketWorker>> links;
    std::vector<bool> lost(kLinks, false);
    for (int i = 0; i < kLinks; ++i) {
        links.push_back(std::make_unique<LocalSocketWorker>());
        QObject::connect(links.back().get(), &LocalSocketWorker::signal_disconnected, links.back().get(),
                         [&lost, i] { lost[size_t(i)] = true; });
        QObject::connect(links.back().get(), &LocalSocketWorker::signal_error, links.back().get(),
                         [&lost, i] { lost[size_t(i)] = true; });
    }
    for (int i = 0; i < kLinks; ++i) {
        links[size_t(i)]->connectToServer(name, 0, 0);
        links[size_t(i)]->write("2", QVariant(QStringLiteral("link%1").arg(i)));
    }
    const auto settled = [&] {
        for (int i = 0; i < kLinks; ++i) {
            if (!lost[size_t(i)] && !served.taken.contains(QStringLiteral("link%1").arg(i)))
                return false;
        }
        return true;
    };
    // Links turned away for now try again within their link time (30 s).
    EXPECT_TRUE(runUntil(settled, 50000));
    int taken = 0;
    for (int i = 0; i < kLinks; ++i) {
        const QString mark = QStringLiteral("link%1").arg(i);
        EXPECT_LE(served.taken.count(mark), 1) << mark.toStdString() << " was taken twice";
        EXPECT_TRUE(lost[size_t(i)] || served.taken.contains(mark)) << mark.toStdString() << " was dropped unsaid";
        taken += served.taken.contains(mark);
    }
    std::cout << "[ figures  ] " << taken << " of " << kLinks << " links had their command taken" << std::endl;
    EXPECT_GE(taken, LocalServer::kMaximumClients - 1);

    ASSERT_TRUE(first.write("2", QVariant(QStringLiteral("first again"))));
    ASSERT_TRUE(runUntil([&] { return served.taken.contains(QStringLiteral("first again")); }, 10000));
    EXPECT_EQ(first.lastError(), -2);
    links.clear();
    ASSERT_TRUE(runUntil([&] { return served.server.freeClientSlots() == LocalServer::kMaximumClients - 1; }, 20000));
    LocalSocketWorker fresh;
    fresh.connectToServer(name, 0, 0);
    ASSERT_TRUE(fresh.write("2", QVariant(QStringLiteral("fresh"))));
    ASSERT_TRUE(runUntil([&] { return served.taken.contains(QStringLiteral("fresh")); }, 5000));
}

// A server that stops and another one that takes its name (the dashboard
// restarting), round after round while hostile clients hammer the name: a
// link made to each new server has every command taken exactly once and in
// order, and nothing of the servers that went is left running.
TEST_P(ServersUnderLoad, AServerStartedAgainOnItsNameWhileHammeredServesEachLink)
{
    const int type = GetParam();
    const QString name = uniqueName();
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    ASSERT_TRUE(servedOnceAndGone(name, type));
    const int threadsBefore = threads();
    const int descriptorsBefore = openDescriptors();

    Hammer hammer(path, type);
    hammer.start();
    const auto stopHammer = qScopeGuard([&] { hammer.stop(); });
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        auto served = std::make_unique<Served>(name, type);
        QSignalSpy listening(&served->server, &LocalServer::signal_listening);
        served->server.startServer();
        ASSERT_TRUE(listening.count() > 0 || listening.wait(10000));
        QStringList sent;
        if (type == 0) {
            LocalSocketWorker link;
            link.connectToServer(name, 0, 0);
            for (int i = 0; i < 20; ++i) {
                sent.append(QStringLiteral("r%1-%2").arg(round).arg(i));
                ASSERT_TRUE(link.write("2", QVariant(sent.last())));
            }
            EXPECT_TRUE(runUntil([&] { return served->taken.size() >= sent.size(); }, 20000));
            EXPECT_EQ(link.lastError(), -2);
        } else {
            // The printer driver, on a thread of its own: each job on a
            // connection of its own, sent again while it is refused (the
            // server closes a connection it refuses at once; one it took
            // stays open, as nothing here answers the job).
            std::atomic<bool> driven{false};
            for (int i = 0; i < 5; ++i)
                sent.append(QStringLiteral("r%1-%2").arg(round).arg(i));
            std::thread driver([&] {
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                for (const QString &job : qAsConst(sent)) {
                    bool delivered = false;
                    while (!delivered && std::chrono::steady_clock::now() < end) {
                        const int fd = connectTo(path);
                        if (fd < 0)
                            continue;
                        sendSome(fd, marked(1, job));
                        pollfd p{fd, POLLIN, 0};
                        delivered = ::poll(&p, 1, 300) == 0;
                        ::close(fd);
                    }
                }
                driven = true;
            });
            EXPECT_TRUE(runUntil([&] { return driven.load(); }, 40000));
            driver.join();
            EXPECT_TRUE(runUntil([&] { return served->taken.size() >= sent.size(); }, 10000));
        }
        runUntil([] { return false; }, 50);
        EXPECT_EQ(served->taken, sent);
        served->server.stop();
        served.reset();
    }
    hammer.stop();
    EXPECT_TRUE(runUntil([&] { return LocalSocketWorker::runningConnections() == 0; }, 20000))
        << LocalSocketWorker::runningConnections() << " connection threads run on";
    EXPECT_TRUE(runUntil([&] { return threads() <= threadsBefore; }, 20000))
        << threads() << " threads, " << threadsBefore << " before";
    EXPECT_TRUE(runUntil([&] { return openDescriptors() <= descriptorsBefore; }, 20000))
        << openDescriptors() << " descriptors, " << descriptorsBefore << " before";
}

// A server that goes ends the links of its clients: they are served by
// nobody from then on, and their commands would vanish while their senders
// took them for sent. Their peers see the end, and no thread or descriptor
// of theirs is left. (They stayed linked, each on a thread of its own, for as
// long as the peer kept its end open.)
TEST_P(ServersUnderLoad, AServerThatGoesEndsItsClientsLinks)
{
    // A sender inside its job is cut for silence only after the interval.
    Socket::setInactivityInterval(Socket::kDefaultInactivityInterval);
    const int type = GetParam();
    const QString name = uniqueName();
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    ASSERT_TRUE(servedOnceAndGone(name, type));
    const int threadsBefore = threads();
    const int descriptorsBefore = openDescriptors();

    auto served = std::make_unique<Served>(name, type);
    served->server.startServer();
    ASSERT_TRUE(served->server.isListening());
    // A job manager's link on a command server; on a print-data server a
    // sender in the middle of its job.
    LocalSocketWorker link;
    bool linkEnded = false;
    QObject::connect(&link, &LocalSocketWorker::signal_disconnected, &link, [&] { linkEnded = true; });
    int sender = -1;
    const auto closeSender = qScopeGuard([&] {
        if (sender >= 0)
            ::close(sender);
    });
    if (type == 0) {
        link.connectToServer(name, 0, 0);
        ASSERT_TRUE(link.write("2", QVariant(QStringLiteral("before"))));
    } else {
        sender = connectTo(path);
        ASSERT_GE(sender, 0);
        sendSome(sender, rawFrame("Job", "before"));
    }
    ASSERT_TRUE(runUntil([&] { return served->taken.contains(QStringLiteral("before")); }, 10000));

    served.reset();
    if (type == 0) {
        EXPECT_TRUE(runUntil([&] { return linkEnded; }, 10000)) << "the link of a server that went stays up";
        EXPECT_FALSE(link.write("2", QVariant(QStringLiteral("after"))));
    } else {
        pollfd p{sender, POLLIN, 0};
        bool ended = false;
        EXPECT_TRUE(runUntil(
            [&] {
                char byte;
                ended = ended || (::poll(&p, 1, 0) == 1 && ::recv(sender, &byte, 1, MSG_DONTWAIT) <= 0);
                return ended;
            },
            10000))
            << "the sender of a server that went stays linked";
        ::close(std::exchange(sender, -1));
    }
    EXPECT_TRUE(runUntil([&] { return LocalSocketWorker::runningConnections() == 0; }, 10000))
        << LocalSocketWorker::runningConnections() << " connection threads run on";
    EXPECT_TRUE(runUntil([&] { return threads() <= threadsBefore; }, 10000))
        << threads() << " threads, " << threadsBefore << " before";
    EXPECT_TRUE(runUntil([&] { return openDescriptors() <= descriptorsBefore; }, 10000))
        << openDescriptors() << " descriptors, " << descriptorsBefore << " before";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ServersUnderLoad, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &info) { return kindName(info.param); });

} // namespace


