// The client slots of the dashboard's local servers, in the real program over
// real sockets: every connection that closes gives its slot back, whatever
// it sent. A thousand connections of each kind (a whole conversation, bytes
// that are no frames, frames without the end frame, a connection closed in
// the middle of a frame) go to each server; afterwards every server still
// has all of its slots free, and a print job through the CUPS backend is
// still taken and stored.
#include "common/database/databasenames.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/localsocketworker.h"
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/childprocess.h"
#include "tests/support/closedbypeer.h"
#include "tests/support/framecommands.h"
#include "tests/support/serverhammer.h"
#include "tests/support/eventually.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kConnections = 1000;
// Whole jobs through the backend are each converted and stored by the
// dashboard: fewer of them keep the test within bounds on a small machine.
constexpr int kBackendJobs = 100;

QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath(), query});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A connected Unix stream socket (blocking), or -1.
int connectTo(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()) + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // A server that stops taking connections fails the test, not hangs it;
    // one that is slow to take them on a loaded machine still passes.
    const timeval timeout{30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    int rc;
    do
        rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        std::cerr << "connecting to " << name.constData() << " failed: " << std::strerror(errno) << std::endl;
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends what it can: a server that refused the connection has closed it.
void sendAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::send(fd, data, size_t(left), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        left -= n;
    }
}

// The free slots of a server seen from outside: eleven connections are held
// open, then a probe follows. The server takes connections in order and
// closes a refused one at once, so when the probe has been closed every one
// before it was either taken (still open) or refused (closed). Eleven taken
// means a slot was given back twice; -1: no connection is taken at all; -2:
// the probe has not been answered yet.
int freeSlots(const QString &path)
{
    std::vector<int> held;
    for (int i = 0; i < LocalServer::kMaximumClients + 1; ++i) {
        held.push_back(connectTo(path));
        if (held.back() < 0) {
            // The server takes no connections at all.
            for (int fd : held)
                if (fd >= 0)
                    ::close(fd);
            return -1;
        }
    }
    const int probe = connectTo(path);
    const bool probeRefused = probe >= 0 && closedByPeer(probe, 10000);
    int taken = 0;
    for (int fd : held)
        taken += fd >= 0 && !closedByPeer(fd, 0);
    if (!probeRefused)
        taken = -2; // not yet answered (a busy program): no count
    for (int fd : held)
        if (fd >= 0)
            ::close(fd);
    if (probe >= 0)
        ::close(probe);
    return taken;
}

// Waits (bounded) until the server has all of its slots free again; the last
// count seen.
int settledFreeSlots(const QString &path)
{
    int free = -1;
    const QDeadlineTimer deadline(30000);
    do {
        const int seen = freeSlots(path);
        if (seen == -1 || seen == LocalServer::kMaximumClients)
            return seen;
        if (seen >= 0 || free < 0)
            free = seen;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return free;
}

enum class Kind { Normal, Garbage, NoEndFrame, MidFrame };

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Normal: return "Normal";
    case Kind::Garbage: return "Garbage";
    case Kind::NoEndFrame: return "NoEndFrame";
    case Kind::MidFrame: return "MidFrame";
    }
    return "";
}

QByteArray smallJob(const QString &title)
{
    return "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
           + "\n%%BoundingBox: 0 0 72 72\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
             "newpath 10 10 moveto 60 60 lineto stroke\nshowpage\n%%EOF\n";
}

// A print-data frame as the backend sends it: little-endian length, the
// command with its NUL, the bytes.
QByteArray rawFrame(const QByteArray &data)
{
    const QByteArray body = QByteArray("PrintData", 10) + data;
    char prefix[8];
    qToLittleEndian<quint64>(quint64(body.size()), prefix);
    return QByteArray(prefix, 8) + body;
}

QByteArray garbage(std::mt19937 &random)
{
    // Random bytes: their first eight are a length far beyond the limit.
    QByteArray bytes(64 + int(random() % 200), '\0');
    for (char &c : bytes)
        c = char(random());
    bytes[7] = char(0x40 | (uchar(bytes[7]) & 0x3f));
    bytes[0] = char(0x40 | (uchar(bytes[0]) & 0x3f));
    return bytes;
}

struct Server {
    const char *name;
    bool raw; // the print-data server (raw frames, little-endian)
};

const Server kServers[] = {
    {"TalvexLaser", true},
    {"TalvexDriver", false},
    {"TalvexDashboardService", false},
    {"TalvexProcess", false},
};

// What one connection of a kind sends before it closes; a command that no
// part of the dashboard acts on stands for a conversation on the command
// servers.
QByteArray bytesOf(Kind kind, bool raw, std::mt19937 &random)
{
    const QByteArray command = Socket::buildFrame(QStringLiteral("5"), Socket::serializeArguments({QVariant(1)}));
    switch (kind) {
    case Kind::Normal:
        return command;
    case Kind::Garbage:
        return garbage(random);
    case Kind::NoEndFrame:
        // Whole frames, but not the one that ends the job (a command
        // connection has no such frame: it ends before its first).
        return raw ? rawFrame(smallJob(QStringLiteral("unfinished")).left(60))
                         + rawFrame(smallJob(QStringLiteral("unfinished")).mid(60))
                   : QByteArray();
    case Kind::MidFrame: {
        const QByteArray frame = raw ? rawFrame(smallJob(QStringLiteral("cut"))) : command;
        return frame.left(8 + int(random() % quint32(frame.size() - 9)));
    }
    }
    return {};
}

// Jobs through the real backend, a few at once as CUPS runs them.
void printThroughBackend(int jobs, const QString &title)
{
    constexpr int kAtOnce = 4;
    std::vector<std::unique_ptr<QProcess>> running;
    const QByteArray job = smallJob(title);
    int started = 0;
    while (started < jobs || !running.empty()) {
        while (started < jobs && int(running.size()) < kAtOnce) {
            auto p = std::make_unique<QProcess>();
            auto env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
            p->setProcessEnvironment(env);
            p->start(binary(QStringLiteral("dashboard/cups-backend/talvex")), backendJobArguments(title));
            if (!p->waitForStarted(10000)) {
                ADD_FAILURE() << "the backend did not start";
                return;
            }
            p->write(job);
            p->closeWriteChannel();
            running.push_back(std::move(p));
            ++started;
        }
        // A backend waits up to two minutes for the dashboard's answer; one
        // ended here while it waits would leave its delivery holding a slot.
        if (!running.front()->waitForFinished(180000))
            ADD_FAILURE() << "a backend of \"" << title.toStdString() << "\" did not end";
        running.erase(running.begin());
    }
}

// Whether the server closes the connection within the wait. What it sends
// first is read and dropped: a newcomer turned away while a slot comes free
// soon is told to link again before the close.
bool turnedAwayWithin(int fd, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char bytes[256];
        const ssize_t n = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return true;
        if (deadline.hasExpired())
            return false;
    }
}

// Takes every client slot of the server: kMaximumClients connections held in
// mine, each given what begin(i) says, until a newcomer is turned away. The
// server takes connections in order: once the newcomer is turned away, a held
// connection that is closed was turned away too (the ends of earlier
// connections were still on their way) and is made again. A holder that
// has shown no link for the proving time gives its slot to a newcomer, so a
// round whose newcomer got in (the server slow to take them all on a loaded
// machine) starts over with every holder new, once the server has its slots
// back. False when the server kept taking clients.
bool holdEverySlot(const QString &path, std::vector<int> &mine, const std::function<QByteArray(int)> &begin)
{
    mine.assign(LocalServer::kMaximumClients, -1);
    const auto closeMine = [&] {
        for (int &fd : mine) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    };
    for (int round = 0; round < 10; ++round) {
        if (round > 0) {
            closeMine();
            if (settledFreeSlots(path) != LocalServer::kMaximumClients)
                return false;
        }
        for (int attempt = 0; attempt < 5; ++attempt) {
            QElapsedTimer made;
            made.start();
            for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
                if (mine[i] >= 0 && !closedByPeer(mine[i], 0))
                    continue;
                if (mine[i] >= 0)
                    ::close(mine[i]);
                mine[i] = connectTo(path);
                if (mine[i] < 0)
                    return false;
                sendAll(mine[i], begin(i));
            }
            const int newcomer = connectTo(path);
            if (newcomer < 0)
                return false;
            const bool turnedAway = turnedAwayWithin(newcomer, 5000);
            ::close(newcomer);
            const bool full =
                turnedAway && std::none_of(mine.begin(), mine.end(), [](int fd) { return closedByPeer(fd, 0); });
            if (full)
                return true;
            // Holders made again are new; the others grow older with each
            // try, and one older than the proving time lets the next
            // newcomer in.
            if (!turnedAway || made.elapsed() > LocalServer::kProvingTime / 2)
                break;
        }
    }
    closeMine();
    return false;
}

class DashboardProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Its log goes to a file: a pipe nobody reads during a flood would
        // stop the program.
        dashboard.setProcessChannelMode(QProcess::MergedChannels);
        dashboard.setStandardOutputFile(logFile());
        dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        ChildProcesses::start(dashboard, binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
        ASSERT_TRUE(dashboard.waitForStarted(30000));
        for (const Server &s : kServers) {
            const QString path = LocalSocketPath::fullPath(QLatin1String(s.name) + backendUserName());
            ASSERT_EVENTUALLY(QFileInfo::exists(path), 60000);
        }
    }
    void TearDown() override
    {
        dashboard.terminate();
        if (!dashboard.waitForFinished(30000))
            dashboard.kill();
        dashboard.waitForFinished(10000);
    }

    QString logFile() const { return dir.filePath(QStringLiteral("dashboard.log")); }
    QByteArray log() const
    {
        QFile f(logFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString pathOf(const Server &s) const
    {
        return LocalSocketPath::fullPath(QLatin1String(s.name) + backendUserName());
    }

    QTemporaryDir dir;
    ChildProcess dashboard;
};

class DashboardSlots : public DashboardProgram, public ::testing::WithParamInterface<Kind>
{
};

// The command servers (the job manager's link, the single-instance name)
// with every slot held by clients that make no progress: half of them
// connected and sent nothing, half stopped inside a frame. A newcomer is
// turned away then; within a bound a job manager's print request gets
// through and a second dashboard's "open the dashboard" is answered (each
// made anew while it is turned away), the clients stopped inside a frame are
// cut, and a print job through the CUPS backend is still taken.
TEST_F(DashboardProgram, ClientsThatHoldEverySlotAndStallKeepNoPeerOut)
{
    const Server *const servers[] = {&kServers[1], &kServers[2]};
    const QByteArray printRequest =
        Socket::buildFrame(QStringLiteral("10"),
                           Socket::serializeArguments({QVariant(1), QVariant(QStringLiteral("/no/such.prn"))}));
    const QByteArray openDashboard =
        Socket::buildFrame(QStringLiteral("25"), Socket::serializeArguments({QVariant(0)}));
    std::vector<int> stalled;
    std::vector<int> held[2];
    const auto closeAll = qScopeGuard([&] {
        for (const auto &list : held)
            for (int fd : list)
                if (fd >= 0)
                    ::close(fd);
    });
    for (int s = 0; s < 2; ++s) {
        const QString path = pathOf(*servers[s]);
        ASSERT_EQ(settledFreeSlots(path), LocalServer::kMaximumClients) << servers[s]->name;
        // Every slot taken, as a newcomer that is turned away shows; half
        // of the clients stop inside a frame.
        std::vector<int> &mine = held[s];
        ASSERT_TRUE(holdEverySlot(path, mine, [&](int i) {
            return i % 2 ? printRequest.left(4 + 3 * i) : QByteArray();
        })) << servers[s]->name << " kept taking clients";
        for (int i = 1; i < LocalServer::kMaximumClients; i += 2)
            stalled.push_back(mine[i]);
    }

    // The stalled clients are cut once the socket layer's minute has passed
    // (bounded well beyond it); the peers are served then.
    bool printRequestServed = false, openDashboardAnswered = false;
    int attempts = 0;
    const auto peersServed = [&] {
        printRequestServed = printRequestServed || log().contains("The file you selected does not exist.");
        for (const Server *server : servers) {
            const bool loopback = server == &kServers[2];
            if (loopback ? openDashboardAnswered : printRequestServed)
                continue;
            const int fd = connectTo(pathOf(*server));
            if (fd < 0)
                continue;
            ++attempts;
            sendAll(fd, loopback ? openDashboard : printRequest);
            // The dashboard answers every client of its single-instance
            // name with the process to bring to the front.
            const QStringList answers = readFrameCommands(fd, 1, 2000);
            openDashboardAnswered = openDashboardAnswered || (loopback && answers.contains("27"));
            ::close(fd);
        }
        return printRequestServed && openDashboardAnswered;
    };
    ASSERT_EVENTUALLY(peersServed(), 240000);
    std::cout << "[ figures  ] both peers served after " << attempts << " attempts" << std::endl;
    ASSERT_EVENTUALLY(std::all_of(stalled.begin(), stalled.end(), [](int fd) { return closedByPeer(fd, 0); }),
                      60000);

    const QString title = QStringLiteral("After stalled clients");
    printThroughBackend(1, title);
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(title)).toInt() == 1,
                      240000);
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

// The job manager's link and the single-instance name with every slot held
// by clients that send a frame a byte at a time, each byte long within the
// socket layer's minute of the one before: never silent for the minute, but
// no command of theirs ever comes whole. Within a bound a job manager's
// print request gets through and a second dashboard's "open the dashboard"
// is answered, each in the slot of one of them; a print job through the CUPS
// backend is still taken.
TEST_F(DashboardProgram, ClientsSendingAFrameAByteAtATimeKeepNoPeerOut)
{
    const Server *const servers[] = {&kServers[1], &kServers[2]};
    const QByteArray printRequest =
        Socket::buildFrame(QStringLiteral("10"),
                           Socket::serializeArguments({QVariant(1), QVariant(QStringLiteral("/no/such.prn"))}));
    const QByteArray openDashboard =
        Socket::buildFrame(QStringLiteral("25"), Socket::serializeArguments({QVariant(0)}));
    // A command no part of the dashboard acts on, far longer than the drip
    // lasts.
    const QByteArray dripped =
        Socket::buildFrame(QStringLiteral("5"), Socket::serializeArguments({QVariant(QString(200, QLatin1Char('d')))}));
    std::vector<int> held[2];
    const auto closeAll = qScopeGuard([&] {
        for (const auto &list : held)
            for (int fd : list)
                if (fd >= 0)
                    ::close(fd);
    });
    for (int s = 0; s < 2; ++s) {
        ASSERT_EQ(settledFreeSlots(pathOf(*servers[s])), LocalServer::kMaximumClients) << servers[s]->name;
        ASSERT_TRUE(holdEverySlot(pathOf(*servers[s]), held[s], [&](int) { return dripped.left(1); }))
            << servers[s]->name << " kept taking clients";
    }
    std::atomic<bool> done{false};
    std::thread dripper([&] {
        for (int at = 1; at < dripped.size() && !done.load(); ++at) {
            for (const auto &list : held)
                for (int fd : list)
                    ::send(fd, dripped.constData() + at, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            // The clients' pace: a byte each two seconds, long within the minute.
            for (int i = 0; i < 20 && !done.load(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        dripper.join();
    });

    bool printRequestServed = false, openDashboardAnswered = false;
    const auto peersServed = [&] {
        printRequestServed = printRequestServed || log().contains("The file you selected does not exist.");
        for (const Server *server : servers) {
            const bool loopback = server == &kServers[2];
            if (loopback ? openDashboardAnswered : printRequestServed)
                continue;
            const int fd = connectTo(pathOf(*server));
            if (fd < 0)
                continue;
            sendAll(fd, loopback ? openDashboard : printRequest);
            const QStringList answers = readFrameCommands(fd, 1, 2000);
            openDashboardAnswered = openDashboardAnswered || (loopback && answers.contains("27"));
            ::close(fd);
        }
        return printRequestServed && openDashboardAnswered;
    };
    ASSERT_EVENTUALLY(peersServed(), 240000);

    const QString title = QStringLiteral("After dripping clients");
    printThroughBackend(1, title);
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(title)).toInt() == 1,
                      240000);
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

// The job manager's link made after clients that took the other slots of
// its server and neither send nor read: the link only listens (the
// dashboard tells it the print-queue count as it comes) and sends no command
// for longer than the socket layer's minute. A print request that comes then
// and finds every slot taken gets the slot of one of the holders; the link
// stands, hears the counts told later and is served. (The link, the last to
// come of the clients that had never sent a command, was the one cut, and
// the job manager gave up with the link error.)
TEST_F(DashboardProgram, AJobManagerLinkThatOnlyListensKeepsItsSlotOverSilentHolders)
{
    const QString path = pathOf(kServers[1]);
    ASSERT_EQ(settledFreeSlots(path), LocalServer::kMaximumClients);
    std::vector<int> holders;
    const auto closeHolders = qScopeGuard([&] {
        for (int fd : holders)
            ::close(fd);
    });
    for (int i = 1; i < LocalServer::kMaximumClients; ++i) {
        holders.push_back(connectTo(path));
        ASSERT_GE(holders.back(), 0);
    }

    // The connections that counted the free slots were closed just before:
    // the dashboard may not have taken their slots back when the link comes,
    // and turns it away then. The link is made again while that lasts
    // (bounded); holders that took more than their slots keep turning it away.
    std::unique_ptr<LocalSocketWorker> made;
    bool linkLost = false;
    int counts = 0;
    for (int attempt = 0; attempt < 5 && counts == 0; ++attempt) {
        made.reset();
        linkLost = false;
        made = std::make_unique<LocalSocketWorker>();
        QObject::connect(made.get(), &LocalSocketWorker::signal_disconnected, [&] { linkLost = true; });
        QObject::connect(made.get(), &LocalSocketWorker::signal_commandReady, made.get(),
                         [&](QString, QString command, QVariantList) { counts += command == QLatin1String("15"); });
        made->connectToServer(QStringLiteral("TalvexDriver") + backendUserName(), QDataStream::BigEndian, 0);
        (void)QTest::qWaitFor([&] { return counts > 0 || linkLost; }, 30000);
        if (counts == 0 && linkLost)
            QTest::qWait(1000);
    }
    LocalSocketWorker &link = *made;
    ASSERT_EVENTUALLY(counts > 0, 30000);
    ASSERT_FALSE(linkLost) << "the link was turned away: the holders took more slots than they were given";
    // Every client rests for longer than the socket layer's minute.
    QTest::qWait(Socket::kDefaultInactivityInterval + 5000);
    ASSERT_FALSE(linkLost);

    const QByteArray printRequest =
        Socket::buildFrame(QStringLiteral("10"),
                           Socket::serializeArguments({QVariant(1), QVariant(QStringLiteral("/no/such.prn"))}));
    const QByteArray served = "The file you selected does not exist.";
    const auto requestServed = [&] {
        if (log().count(served) > 0)
            return true;
        const int fd = connectTo(path);
        if (fd >= 0) {
            sendAll(fd, printRequest);
            QTest::qWait(500);
            ::close(fd);
        }
        return false;
    };
    ASSERT_EVENTUALLY(requestServed(), 60000);
    const int countsBefore = counts;
    QTest::qWait(2000);
    EXPECT_FALSE(linkLost) << "the job manager's link was cut for the print request";
    EXPECT_GE(int(std::count_if(holders.begin(), holders.end(), [](int fd) { return closedByPeer(fd, 0); })), 1);

    // The link hears what the dashboard tells later and is served.
    const int fd = connectTo(path); // a client that comes is told the count
    ASSERT_EVENTUALLY(counts > countsBefore, 30000);
    if (fd >= 0)
        ::close(fd);
    ASSERT_TRUE(link.write(QStringLiteral("10"), QVariantList{QVariant(1), QVariant(QStringLiteral("/no/such.prn"))}));
    ASSERT_EVENTUALLY(log().count(served) > 1, 30000);
    EXPECT_FALSE(linkLost);
    EXPECT_EQ(link.lastError(), -2);
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

// Fifty clients on the job manager's link and fifty on the single-instance
// name that connect and then neither speak nor read: ten hold the slots of
// each, the rest are turned away. Started a few seconds later, the job
// manager is opened by a second dashboard (as the operator opens it), each
// linking once: the second dashboard's request is answered, the job manager
// links and its link stands. They were turned away for the whole minute the
// holders rested: the job manager ended with the link error, and the second
// dashboard told that the first did not answer.
TEST_F(DashboardProgram, TheJobManagerStartedAfterHoldersThatNeitherSpeakNorListenLinks)
{
    const QString driver = pathOf(kServers[1]);
    const QString loopback = pathOf(kServers[2]);
    ASSERT_EQ(settledFreeSlots(driver), LocalServer::kMaximumClients);
    ASSERT_EQ(settledFreeSlots(loopback), LocalServer::kMaximumClients);
    std::vector<int> holders;
    const auto closeHolders = qScopeGuard([&] {
        for (int fd : holders)
            ::close(fd);
    });
    for (const QString &path : {driver, loopback}) {
        for (int i = 0; i < 50; ++i) {
            holders.push_back(connectTo(path));
            ASSERT_GE(holders.back(), 0);
        }
    }
    ASSERT_EVENTUALLY_EQ(int(std::count_if(holders.begin(), holders.end(), [](int fd) { return closedByPeer(fd, 0); })),
                         80, 30000);

    QTest::qWait(LocalServer::kProvingTime + 1000);
    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    second.start(binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl"), QStringLiteral("--jm")});
    ASSERT_TRUE(second.waitForFinished(60000));
    const QByteArray told = second.readAll();
    EXPECT_FALSE(told.contains("did not answer")) << told.right(2000).toStdString();
    EXPECT_EQ(second.exitCode(), 0);

    ASSERT_EVENTUALLY(log().contains("JM window activated") || log().contains("Communication Link Error"), 120000);
    // The holders go; the job manager's link keeps its slot.
    for (int fd : holders)
        ::close(fd);
    holders.clear();
    int free = -1;
    ASSERT_EVENTUALLY((free = freeSlots(driver)) == LocalServer::kMaximumClients - 1
                          || log().contains("Communication Link Error"),
                      60000)
        << free << " free";
    EXPECT_FALSE(log().contains("Communication Link Error")) << log().right(4000).toStdString();
    EXPECT_FALSE(log().contains("New Job Manager State QProcess::NotRunning"));
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

// The same holders, and the job manager's link and a second dashboard's
// made at once after them, while the holders are still within their
// proving time: each is turned away for now, makes itself again and gets
// a slot as a holder gives way; what each sent first is answered once, and
// the links stand. (They were turned away for good: the job manager ended
// with the link error although a slot came free a moment later.)
TEST_F(DashboardProgram, LinksMadeAtOnceAfterHoldersThatNeitherSpeakNorListenGetIn)
{
    const QString driver = pathOf(kServers[1]);
    const QString loopback = pathOf(kServers[2]);
    ASSERT_EQ(settledFreeSlots(driver), LocalServer::kMaximumClients);
    ASSERT_EQ(settledFreeSlots(loopback), LocalServer::kMaximumClients);
    const QByteArray served = "Print File 1 to machine \"/no/such.prn\"";
    const int servedBefore = log().count(served);
    std::vector<int> holders;
    const auto closeHolders = qScopeGuard([&] {
        for (int fd : holders)
            ::close(fd);
    });
    for (const QString &path : {driver, loopback}) {
        for (int i = 0; i < 50; ++i) {
            holders.push_back(connectTo(path));
            ASSERT_GE(holders.back(), 0);
        }
    }
    ASSERT_EVENTUALLY_EQ(int(std::count_if(holders.begin(), holders.end(), [](int fd) { return closedByPeer(fd, 0); })),
                         80, 30000);

    LocalSocketWorker jobManager;
    LocalSocketWorker secondDashboard;
    int lost = 0;
    int counts = 0;
    int answers = 0;
    for (LocalSocketWorker *link : {&jobManager, &secondDashboard})
        QObject::connect(link, &LocalSocketWorker::signal_disconnected, [&] { ++lost; });
    QObject::connect(&jobManager, &LocalSocketWorker::signal_commandReady,
                     [&](QString, QString command, QVariantList) { counts += command == QLatin1String("15"); });
    QObject::connect(&secondDashboard, &LocalSocketWorker::signal_commandReady,
                     [&](QString, QString command, QVariantList) { answers += command == QLatin1String("27"); });
    jobManager.connectToServer(QStringLiteral("TalvexDriver") + backendUserName(), QDataStream::BigEndian, 0);
    secondDashboard.connectToServer(QStringLiteral("TalvexDashboardService") + backendUserName(),
                                    QDataStream::BigEndian, 0);
    ASSERT_TRUE(jobManager.write(QStringLiteral("10"), QVariantList{QVariant(1), QVariant(QStringLiteral("/no/such.prn"))}));
    ASSERT_TRUE(secondDashboard.write(QStringLiteral("25"), QVariantList{QVariant(0)}));
    ASSERT_EVENTUALLY((counts > 0 && answers > 0) || lost > 0, 60000);
    ASSERT_EQ(lost, 0) << "a link was turned away for good";
    ASSERT_EVENTUALLY(log().count(served) - servedBefore >= 1, 30000);
    // Each holder that gave way gave one slot.
    EXPECT_EQ(int(std::count_if(holders.begin(), holders.end(), [](int fd) { return closedByPeer(fd, 0); })), 82);
    // Asked once more: a first request sent twice would have come before.
    ASSERT_TRUE(jobManager.write(QStringLiteral("10"), QVariantList{QVariant(1), QVariant(QStringLiteral("/no/such.prn"))}));
    ASSERT_TRUE(secondDashboard.write(QStringLiteral("25"), QVariantList{QVariant(0)}));
    ASSERT_EVENTUALLY(log().count(served) - servedBefore >= 2 && answers >= 2, 30000);
    EXPECT_EQ(log().count(served) - servedBefore, 2);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(jobManager.lastError(), -2);
    EXPECT_EQ(secondDashboard.lastError(), -2);
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

// Every server of the dashboard hammered at once by every kind of failing
// peer (more clients than slots, silent and half-frame holders, frames cut
// off, oversized and garbage lengths, tight reconnects, peers that read
// nothing back), while the job manager's link, made before, keeps asking:
// each print request it sends is taken, it hears the print-queue counts the
// dashboard tells as clients come, and its link stands. Afterwards a second
// dashboard's "open the dashboard" is answered and a print job through the
// CUPS backend is taken and stored.
TEST_F(DashboardProgram, HammeredServersServeTheJobManagersLinkThroughoutAndTakeNewPeersAfter)
{
    for (const Server &s : kServers)
        ASSERT_EQ(settledFreeSlots(pathOf(s)), LocalServer::kMaximumClients) << s.name;
    LocalSocketWorker link;
    bool linkLost = false;
    QObject::connect(&link, &LocalSocketWorker::signal_disconnected, [&] { linkLost = true; });
    int counts = 0;
    QObject::connect(&link, &LocalSocketWorker::signal_commandReady, &link,
                     [&](QString, QString command, QVariantList) { counts += command == QLatin1String("15"); });
    link.connectToServer(QStringLiteral("TalvexDriver") + backendUserName(), QDataStream::BigEndian, 0);
    ASSERT_EVENTUALLY(counts > 0, 30000);
    const QByteArray served = "The file you selected does not exist.";
    const int servedBefore = log().count(served);

    std::vector<std::unique_ptr<ServerHammer::Hammer>> hammers;
    const auto stopHammers = qScopeGuard([&] {
        for (auto &hammer : hammers)
            hammer->stop();
    });
    for (const Server &s : kServers) {
        hammers.push_back(std::make_unique<ServerHammer::Hammer>(QFile::encodeName(pathOf(s)), s.raw ? 1 : 0));
        hammers.back()->start();
    }
    const int countsAtStart = counts;
    int asked = 0;
    const QDeadlineTimer hammering(10000);
    while (!hammering.hasExpired()) {
        ASSERT_FALSE(linkLost) << "the job manager's link was cut while the servers were hammered";
        ASSERT_TRUE(link.write(QStringLiteral("10"),
                               QVariantList{QVariant(1), QVariant(QStringLiteral("/no/such.prn"))}));
        ++asked;
        QTest::qWait(500);
    }
    for (auto &hammer : hammers)
        hammer->stop();
    ASSERT_EVENTUALLY(log().count(served) - servedBefore >= asked, 60000);
    std::cout << "[ figures  ] the link asked " << asked << " times and heard " << counts - countsAtStart
              << " counts while the servers were hammered" << std::endl;
    EXPECT_GT(counts, countsAtStart);
    EXPECT_FALSE(linkLost);
    EXPECT_EQ(link.lastError(), -2);

    // A second dashboard is answered (made anew while it is turned away).
    const QByteArray openDashboard =
        Socket::buildFrame(QStringLiteral("25"), Socket::serializeArguments({QVariant(0)}));
    const auto answered = [&] {
        const int fd = connectTo(pathOf(kServers[2]));
        if (fd < 0)
            return false;
        sendAll(fd, openDashboard);
        const bool heard = readFrameCommands(fd, 1, 2000).contains(QStringLiteral("27"));
        ::close(fd);
        return heard;
    };
    ASSERT_EVENTUALLY(answered(), 60000);
    const QString title = QStringLiteral("After the hammer");
    printThroughBackend(1, title);
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(title)).toInt() == 1,
                      240000);
    EXPECT_FALSE(linkLost);
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

TEST_P(DashboardSlots, EveryClosedConnectionGivesItsSlotBack)
{
    const Kind kind = GetParam();
    std::mt19937 random(42);
    for (const Server &server : kServers) {
        const QString path = pathOf(server);
        EXPECT_EQ(settledFreeSlots(path), LocalServer::kMaximumClients) << server.name << " before";
        if (kind == Kind::Normal && server.raw) {
            printThroughBackend(kBackendJobs, QStringLiteral("flood"));
        } else {
            for (int i = 0; i < kConnections; ++i) {
                const int fd = connectTo(path);
                if (fd < 0) {
                    ADD_FAILURE() << server.name << " took no connection after " << i << ": " << std::strerror(errno);
                    break;
                }
                sendAll(fd, bytesOf(kind, server.raw, random));
                ::close(fd);
            }
        }
        const int free = settledFreeSlots(path);
        std::cout << "[ figures  ] " << server.name << " after "
                  << (kind == Kind::Normal && server.raw ? kBackendJobs : kConnections) << " connections "
                  << kindName(kind) << ": " << free << " of " << LocalServer::kMaximumClients << " slots free"
                  << std::endl;
        EXPECT_EQ(free, LocalServer::kMaximumClients) << server.name << " after " << kindName(kind);
    }

    // A job printed now is taken and stored.
    const QString title = QStringLiteral("After the %1 connections").arg(QLatin1String(kindName(kind)));
    printThroughBackend(1, title);
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(title)).toInt() == 1,
                      240000);
    // A command on the job manager's server is still served.
    const int fd = connectTo(pathOf(kServers[1]));
    ASSERT_GE(fd, 0);
    sendAll(fd, Socket::buildFrame(QStringLiteral("10"),
                                   Socket::serializeArguments({QVariant(1), QVariant(QStringLiteral("/no/such.prn"))})));
    ASSERT_EVENTUALLY(log().contains("The file you selected does not exist."), 30000);
    ::close(fd);
    EXPECT_FALSE(log().contains("Timers cannot be stopped from another thread"));
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DashboardSlots,
                         ::testing::Values(Kind::Normal, Kind::Garbage, Kind::NoEndFrame, Kind::MidFrame),
                         [](const ::testing::TestParamInfo<Kind> &info) { return std::string(kindName(info.param)); });

} // namespace
