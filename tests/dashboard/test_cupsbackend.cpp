// The CUPS backend: its argument list and environment as CUPS gives them,
// the frames it writes to the user's print-data server, the dashboard's
// answer it waits for, and its exit status when no dashboard runs or the
// dashboard does not take the job.
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/support/closedbypeer.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/serverhammer.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

QString userName()
{
    return backendUserName();
}

// PostScript that names its title (a job without one is named by the
// backend: its bytes would differ).
QByteArray job(int size)
{
    QByteArray b("%!PS\n%%Title: Padding\n");
    while (b.size() < size)
        b += "0 0 moveto 72 72 lineto stroke % padding line\n";
    return b;
}

// A "TalvexLaser" server of the user, set up as the dashboard's, that
// answers every named job as taken once its end frame arrived.
class CupsBackendToServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.setCommandType(1);
        server.setByteOrder(QDataStream::LittleEndian);
        QObject::connect(&server, &LocalServer::signal_rawCommandReady,
                         [this](const QString &id, const QString &command, const QByteArray &data) {
                             if (command == QLatin1String("PrintJobId"))
                                 tokens[id] = data;
                             else if (Socket::isRawEndMarker(data))
                                 server.write(QStringLiteral("PrintJobTaken"), tokens.value(id));
                         });
        server.startServer();
    }
    // The data frames (the frame that names the job left out).
    static QList<QList<QVariant>> dataFrames(const QSignalSpy &frames)
    {
        QList<QList<QVariant>> data;
        for (const auto &f : frames) {
            if (f.at(1).toString() != QLatin1String("PrintJobId"))
                data << f;
        }
        return data;
    }
    LocalServer server{QStringLiteral("TalvexLaser") + userName()};
    QHash<QString, QByteArray> tokens;
    QTemporaryDir dir;
};

// A dashboard of the test that reads the backend's frames and, after the
// end frame, answers as a test case says, then closes the connection.
class AnsweringServer : public QLocalServer
{
public:
    enum class Reply { Taken, Refused, NotTaken, OtherToken, Nothing, ClosedAtOnce, Silent };
    explicit AnsweringServer(Reply reply) : m_reply(reply)
    {
        connect(this, &QLocalServer::newConnection, this, [this] {
            QLocalSocket *s = nextPendingConnection();
            if (m_reply == Reply::ClosedAtOnce) { // as a dashboard without room for another job
                s->abort();
                return;
            }
            connect(s, &QLocalSocket::readyRead, this, [this, s] { read(s); });
        });
        listen(LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName()));
    }
    QByteArray token;
    // Whether a delivery's end frame came.
    bool ended = false;
    // The answers to the deliveries after the first, in order.
    QList<Reply> later;

private:
    void read(QLocalSocket *s)
    {
        m_buffer += s->readAll();
        // Frames: an 8-byte little-endian length, a NUL-ended command, data.
        while (m_buffer.size() >= 8) {
            const quint64 length = qFromLittleEndian<quint64>(m_buffer.constData());
            if (quint64(m_buffer.size()) < 8 + length)
                return;
            const QByteArray body = m_buffer.mid(8, int(length));
            m_buffer.remove(0, int(8 + length));
            const int nul = body.indexOf('\0');
            const QByteArray command = body.left(nul), data = body.mid(nul + 1);
            if (command == "PrintJobId")
                token = data;
            else if (data == "\x04")
                answer(s);
        }
    }
    void answer(QLocalSocket *s)
    {
        ended = true;
        const Reply reply = m_reply;
        if (!later.isEmpty())
            m_reply = later.takeFirst();
        switch (reply) {
        case Reply::Taken:
            s->write(Socket::buildFrame(QStringLiteral("PrintJobTaken"), token));
            break;
        case Reply::Refused:
            s->write(Socket::buildFrame(QStringLiteral("PrintJobTaken"), token + "x"));
            s->write(Socket::buildFrame(QStringLiteral("PrintJobRefused"), token + "\nThe job is empty."));
            break;
        case Reply::NotTaken: // and the connection stays open, as the dashboard keeps it
            s->write(Socket::buildFrame(QStringLiteral("PrintJobNotTaken"), token + "\nThe disk is full."));
            s->flush();
            return;
        case Reply::OtherToken:
            s->write(Socket::buildFrame(QStringLiteral("PrintJobTaken"), "17-1-0123456789abcdef"));
            s->write(Socket::buildFrame(QStringLiteral("PrintJobRefused"), token.left(5) + "\nnot this one"));
            break;
        case Reply::Nothing:
        case Reply::ClosedAtOnce:
            break;
        case Reply::Silent: // the connection stays open, as a dashboard still spooling the job keeps it
            return;
        }
        s->flush();
        s->disconnectFromServer();
    }
    Reply m_reply;
    QByteArray m_buffer;
};

} // namespace

TEST(CupsBackend, ListsItsDeviceWithoutArguments)
{
    const BackendRun r = runBackend({});
    EXPECT_EQ(r.code, 0);
    // The device URI the scheduler accepts (lpadmin refuses a bare "talvex").
    EXPECT_TRUE(r.out.startsWith("direct talvex:/ ")) << r.out.toStdString();
}

TEST_F(CupsBackendToServer, DeliversAFileAndStandardInputInFramesEndedByTheEndByte)
{

    const QByteArray big = job(200000);
    QFile file(dir.filePath(QStringLiteral("job.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(big);
    file.close();

    for (bool fromStdin : {false, true}) {
        QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
        const QStringList args = backendJobArguments(QStringLiteral("Title"), fromStdin ? QString() : file.fileName());
        const BackendRun r = runBackend(args, fromStdin ? big : QByteArray());
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QByteArray got;
        ASSERT_EVENTUALLY(!blocks.isEmpty() && blocks.last().at(2).toByteArray().contains('\x04'), 10000);
        // The job is named first.
        EXPECT_EQ(blocks.first().at(1).toString(), QStringLiteral("PrintJobId"));
        EXPECT_TRUE(blocks.first().at(2).toByteArray().startsWith(args.first().toLatin1() + '-'));
        for (const auto &b : dataFrames(blocks)) {
            EXPECT_EQ(b.at(1).toString(), QStringLiteral("PrintData"));
            got += b.at(2).toByteArray();
        }
        EXPECT_EQ(got, big + '\x04') << "from stdin: " << fromStdin;
        EXPECT_GE(blocks.size(), 5); // 64 KiB frames
    }
}

// A job whose data is slow to come (a filter before the backend working on
// a large page, before its first bytes and between them) keeps its
// connection: the backend sends an empty data frame after each second of
// silence here, against a server that ends a connection three seconds
// without a frame, and the job arrives whole and is taken. (Such a job's
// connection was cut, and each run of the backend again met the same: the
// job was aborted at the scheduler's retry limit.)
TEST_F(CupsBackendToServer, AJobWhoseDataIsSlowToComeKeepsItsConnection)
{
    const QByteArray slow = job(5000);
    QFile file(dir.filePath(QStringLiteral("slow.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(slow);
    file.close();
    Socket::setInactivityInterval(3000);
    QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
    QProcess backend;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    env.insert(QStringLiteral("TALVEX_BACKEND_KEEPALIVE_SECONDS"), QStringLiteral("1"));
    backend.setProcessEnvironment(env);
    // Silence of twice the server's limit before the first byte and again
    // after a thousand bytes.
    const QStringList args = backendJobArguments(QStringLiteral("Slow"));
    backend.start(QStringLiteral("sh"), QStringList{QStringLiteral("-c"),
                                                     QStringLiteral("{ sleep 6; head -c 1000 \"$1\"; sleep 6; "
                                                                    "tail -c +1001 \"$1\"; } | \"$2\" \"$3\" \"$4\" \"$5\" "
                                                                    "\"$6\" \"$7\""),
                                                     QStringLiteral("sh"), file.fileName(),
                                                     IntakeTest::binary(QStringLiteral("dashboard/cups-backend/talvex"))}
                                             + args);
    ASSERT_TRUE(backend.waitForStarted(10000));
    const bool ended = QTest::qWaitFor([&] { return backend.state() == QProcess::NotRunning; }, 120000);
    Socket::setInactivityInterval(Socket::kDefaultInactivityInterval);
    ASSERT_TRUE(ended);
    const QByteArray err = backend.readAllStandardError();
    EXPECT_EQ(backend.exitCode(), kBackendOk) << err.toStdString();
    QByteArray got;
    for (const auto &b : dataFrames(blocks))
        got += b.at(2).toByteArray();
    EXPECT_EQ(got, slow + '\x04');
}

namespace {

// Where a job's data stalls for five seconds: the shell line that feeds
// the backend ($1 the job's file), the job's bytes, and how much a file of
// the backend may hold (its temporary folder full beyond that, as a limit of
// the file size set on the backend; 0 no limit).
struct StallAt {
    const char *name;
    const char *feed;
    QByteArray data;
    int fileBytes = 0;
};

void PrintTo(const StallAt &stall, std::ostream *out)
{
    *out << stall.name;
}

class CupsBackendStalls : public CupsBackendToServer, public ::testing::WithParamInterface<StallAt>
{};

// The backend's environment as CUPS gives it, with a keepalive every second
// and a connection let go after two seconds without data.
QProcessEnvironment stallingBackendEnvironment()
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    env.insert(QStringLiteral("TALVEX_BACKEND_KEEPALIVE_SECONDS"), QStringLiteral("1"));
    env.insert(QStringLiteral("TALVEX_BACKEND_LET_GO_SECONDS"), QStringLiteral("2"));
    return env;
}

} // namespace

// A job whose data stalls for five seconds (inside its data, or inside its
// header) lets its connection go after the let-go time, here two seconds,
// so that the slot serves others meanwhile; once the data goes on, the job
// is sent again whole, under the same token, on a new connection, and
// taken, also when the temporary folder that keeps what was sent fills up
// once the data goes on. What the first connection had never ends as a
// job. (The connection was held, with its keepalives, for as long as the
// data stalled: ten such jobs held every slot of the dashboard, and every
// later job was turned away. A full temporary folder had the job given up
// and run again by CUPS, to stall and fill it again on every run.)
TEST_P(CupsBackendStalls, AJobWhoseDataStallsLetsItsConnectionGoAndIsSentAgainWholeOnANewOne)
{
    const StallAt row = GetParam();
    QFile file(dir.filePath(QStringLiteral("stalling.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(row.data);
    file.close();
    QSignalSpy frames(&server, &LocalServer::signal_rawCommandReady);
    QProcess backend;
    auto env = stallingBackendEnvironment();
    backend.setProcessEnvironment(env);
    const QStringList args = backendJobArguments(QStringLiteral("Stalling"));
    backend.start(QStringLiteral("sh"),
                  QStringList{QStringLiteral("-c"),
                              QStringLiteral("{ %1; } | { exec %2 \"$2\" \"$3\" \"$4\" \"$5\" "
                                             "\"$6\" \"$7\"; }")
                                  .arg(QString::fromLatin1(row.feed),
                                       row.fileBytes > 0 ? QStringLiteral("prlimit --fsize=%1 --").arg(row.fileBytes)
                                                         : QString()),
                              QStringLiteral("sh"), file.fileName(),
                              IntakeTest::binary(QStringLiteral("dashboard/cups-backend/talvex"))}
                      + args);
    ASSERT_TRUE(backend.waitForStarted(10000));
    ASSERT_EVENTUALLY(server.freeClientSlots() < LocalServer::kMaximumClients, 10000);
    // Its slot comes free while the data stalls, and the backend waits on.
    ASSERT_EVENTUALLY(server.freeClientSlots() == LocalServer::kMaximumClients, 4500);
    EXPECT_EQ(backend.state(), QProcess::Running);
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.state() == QProcess::NotRunning; }, 60000));
    const QByteArray err = backend.readAllStandardError();
    EXPECT_EQ(backend.exitCode(), kBackendOk) << err.toStdString();

    QStringList connections;
    QHash<QString, QByteArray> named, data;
    for (const auto &f : frames) {
        const QString id = f.at(0).toString();
        if (!connections.contains(id))
            connections << id;
        if (f.at(1).toString() == QLatin1String("PrintJobId"))
            named[id] = f.at(2).toByteArray();
        else
            data[id] += f.at(2).toByteArray();
    }
    ASSERT_EQ(connections.size(), 2) << err.toStdString();
    EXPECT_FALSE(named.value(connections[0]).isEmpty());
    EXPECT_EQ(named.value(connections[1]), named.value(connections[0]));
    EXPECT_TRUE(row.data.startsWith(data.value(connections[0]))) << "the first connection's part is no part of the job";
    EXPECT_FALSE(data.value(connections[0]).endsWith('\x04'));
    EXPECT_EQ(data.value(connections[1]), row.data + '\x04');
}

INSTANTIATE_TEST_SUITE_P(
    Stalls, CupsBackendStalls,
    ::testing::Values(StallAt{"InsideItsData", "head -c 100000 \"$1\"; sleep 5; tail -c +100001 \"$1\"", job(200000)},
                      StallAt{"InsideItsHeader", "head -n 1 \"$1\"; sleep 5; tail -n +2 \"$1\"",
                              "%!PS-Adobe-3.0\n%%Title: Stalled header\n%%EndComments\n" + job(3000)},
                      StallAt{"WithATemporaryFolderFullAfterIt",
                              "head -c 100000 \"$1\"; sleep 5; tail -c +100001 \"$1\"", job(400000), 160000}),
    [](const ::testing::TestParamInfo<StallAt> &info) { return std::string(info.param.name); });

// A job whose data stalls after more than the backend keeps of a job in
// memory, while neither its temporary folder nor /tmp takes a file (both
// read-only): the backend holds the job's connection through the stall
// rather than keep it all in memory, and the job arrives whole on that one
// connection. (The whole job was kept in memory, however large, for as long
// as the backend ran.)
TEST_F(CupsBackendToServer, AJobLargerThanTheMemoryKeepsHoldsItsConnectionWhenNoFolderTakesItsCopy)
{
    const QByteArray data = job(80 << 20);
    QFile file(dir.filePath(QStringLiteral("large.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();
    const QString folder = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QSignalSpy frames(&server, &LocalServer::signal_rawCommandReady);
    QProcess backend;
    auto env = stallingBackendEnvironment();
    env.insert(QStringLiteral("TMPDIR"), folder);
    backend.setProcessEnvironment(env);
    // In a mount namespace of its own, both folders made read-only.
    constexpr int kNoNamespace = 97;
    backend.start(QStringLiteral("unshare"),
                  QStringList{QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("for d in /tmp \"$TMPDIR\"; do mount --bind \"$d\" \"$d\" && mount -o "
                                             "remount,bind,ro \"$d\" || exit %1; done; "
                                             "{ head -c 70000000 \"$1\"; sleep 5; tail -c +70000001 \"$1\"; } | "
                                             "exec \"$2\" \"$3\" \"$4\" \"$5\" \"$6\" \"$7\"")
                                  .arg(kNoNamespace),
                              QStringLiteral("sh"), file.fileName(),
                              IntakeTest::binary(QStringLiteral("dashboard/cups-backend/talvex"))}
                      + backendJobArguments(QStringLiteral("Large and stalling")));
    ASSERT_TRUE(backend.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.state() == QProcess::NotRunning; }, 120000));
    const QByteArray err = backend.readAllStandardError();
    if (backend.exitCode() == kNoNamespace)
        GTEST_SKIP() << "no mount namespace with read-only folders here: " << err.toStdString();
    EXPECT_EQ(backend.exitCode(), kBackendOk) << err.toStdString();
    QStringList connections;
    QByteArray got;
    for (const auto &f : frames) {
        if (!connections.contains(f.at(0).toString()))
            connections << f.at(0).toString();
        if (f.at(1).toString() != QLatin1String("PrintJobId"))
            got += f.at(2).toByteArray();
    }
    EXPECT_EQ(connections.size(), 1) << err.toStdString();
    EXPECT_TRUE(got == data + '\x04') << got.size() << " bytes of " << data.size() + 1;
}

// The copy of the job that the backend keeps while it sends it (to send it
// again whole after a stall) is given back once the job was sent whole:
// while the dashboard is yet to answer, no file of the backend's in its
// temporary folder, nor in memory, holds the job. (It held the whole job
// until the backend ended, which may be long after: the dashboard answers
// once the job is spooled, and tells how it ended after the jobs before it
// were converted.)
TEST(CupsBackend, ABackendAwaitingTheAnswerKeepsNoCopyOfTheJob)
{
    AnsweringServer server(AnsweringServer::Reply::Silent);
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    QFile file(temporary.filePath(QStringLiteral("big.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(job(3 << 20));
    file.close();
    const QString folder = temporary.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcess backend;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    env.insert(QStringLiteral("TMPDIR"), folder);
    backend.setProcessEnvironment(env);
    backend.setStandardInputFile(file.fileName());
    backend.start(IntakeTest::binary(QStringLiteral("dashboard/cups-backend/talvex")),
                  backendJobArguments(QStringLiteral("Kept no longer")));
    ASSERT_TRUE(backend.waitForStarted(10000));
    QList<pid_t> processes{pid_t(backend.processId())};
    const auto end = qScopeGuard([&] {
        for (auto it = processes.crbegin(); it != processes.crend(); ++it)
            ::kill(*it, SIGKILL);
        backend.waitForFinished(10000);
    });
    ASSERT_EVENTUALLY(server.ended, 30000) << backend.readAllStandardError().toStdString();
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(processes[0]));
    ASSERT_TRUE(children.open(QIODevice::ReadOnly));
    for (const QByteArray &pid : children.readAll().simplified().split(' '))
        processes << pid_t(pid.toInt());
    ASSERT_EQ(processes.size(), 2) << "the backend and its delivery";
    // The delivery's files of a copy of the job, in its temporary folder or
    // in memory.
    const auto copies = [&] {
        QStringList found;
        const QString fds = QStringLiteral("/proc/%1/fd").arg(processes[1]);
        for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            char target[4096];
            const ssize_t size = ::readlink(QFile::encodeName(fds + QLatin1Char('/') + fd).constData(), target, sizeof target);
            const QString link = QFile::decodeName(QByteArray(target, int(std::max<ssize_t>(size, 0))));
            if (link.startsWith(folder) || link.startsWith(QLatin1String("/memfd:")))
                found << link;
        }
        return found;
    };
    (void)QTest::qWaitFor([&] { return copies().isEmpty(); }, 3000);
    EXPECT_EQ(backend.state(), QProcess::Running) << "it awaits the answer";
    EXPECT_TRUE(copies().isEmpty()) << copies().join(QLatin1Char(' ')).toStdString();
}

// A job whose header is slow to come (its first line, then nothing for six
// seconds) while clients that named a job and stalled hold every other
// slot, and newcomers that do the same keep coming and staying: the backend
// sends an empty data frame every half second until its data begins, so
// that the full server never takes it for one of them, and the job arrives
// whole and is taken. (Silent until its keepalive of 20 seconds, it was
// given up for a newcomer after three.)
TEST_F(CupsBackendToServer, AJobWhoseHeaderIsSlowToComeKeepsItsSlotAmongStalledClients)
{
    const QByteArray slow = "%!PS-Adobe-3.0\n%%Title: Slow header\n%%EndComments\n" + job(3000);
    QFile file(dir.filePath(QStringLiteral("slowheader.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(slow);
    file.close();
    QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName()));
    std::vector<int> stalled;
    const auto closeStalled = qScopeGuard([&] {
        for (int fd : stalled)
            ::close(fd);
    });
    const auto stall = [&](const QByteArray &id) {
        stalled.push_back(ServerHammer::connectTo(path));
        ServerHammer::sendSome(stalled.back(), ServerHammer::rawFrame("PrintJobId", id));
    };
    for (int i = 0; i < LocalServer::kMaximumClients - 1; ++i)
        stall("stalled" + QByteArray::number(i));
    ASSERT_EVENTUALLY_EQ(tokens.size(), LocalServer::kMaximumClients - 1, 10000);
    QProcess backend;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    env.remove(QStringLiteral("TALVEX_BACKEND_KEEPALIVE_SECONDS"));
    backend.setProcessEnvironment(env);
    const QStringList args = backendJobArguments(QStringLiteral("Slow header"));
    backend.start(QStringLiteral("sh"),
                  QStringList{QStringLiteral("-c"),
                              QStringLiteral("{ head -n 1 \"$1\"; sleep 6; tail -n +2 \"$1\"; } | \"$2\" \"$3\" \"$4\" "
                                             "\"$5\" \"$6\" \"$7\""),
                              QStringLiteral("sh"), file.fileName(),
                              IntakeTest::binary(QStringLiteral("dashboard/cups-backend/talvex"))}
                      + args);
    ASSERT_TRUE(backend.waitForStarted(10000));
    ASSERT_EVENTUALLY_EQ(tokens.size(), LocalServer::kMaximumClients, 10000);
    ASSERT_EQ(server.freeClientSlots(), 0);
    // Newcomers that name a job and stay, five a second, while the header waits.
    QElapsedTimer knocking;
    knocking.start();
    for (int i = 0; knocking.elapsed() < 8000 && backend.state() != QProcess::NotRunning; ++i) {
        stall("knocker" + QByteArray::number(i));
        QTest::qWait(200);
    }
    const bool ended = QTest::qWaitFor([&] { return backend.state() == QProcess::NotRunning; }, 60000);
    ASSERT_TRUE(ended);
    const QByteArray err = backend.readAllStandardError();
    EXPECT_EQ(backend.exitCode(), kBackendOk) << err.toStdString();
    QByteArray got;
    for (const auto &b : dataFrames(blocks)) // the stalled ones sent no data
        got += b.at(2).toByteArray();
    EXPECT_EQ(got, slow + '\x04');
    // The stalled ones gave way to the newcomers.
    EXPECT_GE(std::count_if(stalled.cbegin(), stalled.cend(), [](int fd) { return closedByPeer(fd, 0); }),
              LocalServer::kMaximumClients - 1);
}

TEST(CupsBackend, NoDashboardAndBadArgumentsAreReported)
{
    // No server of this name: the job waits for it (here for a second),
    // then CUPS is told to run the backend again at once.
    qputenv("TALVEX_BACKEND_WAIT_SECONDS", "1");
    BackendRun r = runBackend({QStringLiteral("1"), userName(), QStringLiteral("t"), QStringLiteral("1"), QString()},
                              QByteArray("%!PS\n"));
    qunsetenv("TALVEX_BACKEND_WAIT_SECONDS");
    EXPECT_EQ(r.code, kBackendRetryCurrent);
    EXPECT_TRUE(r.err.contains("INFO: Waiting for the Talvex dashboard")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("ERROR:"));

    // A name that is no user here has no dashboard: the job is cancelled
    // with the reason rather than retried until the scheduler aborts it.
    r = runBackend({QStringLiteral("1"), QStringLiteral("no-such-user-talvex"), QStringLiteral("t"),
                    QStringLiteral("1"), QString()},
                   QByteArray("x"));
    EXPECT_EQ(r.code, kBackendCancel);
    EXPECT_TRUE(r.err.contains("ERROR: The job's user no-such-user-talvex is not a user of this computer"))
        << r.err.toStdString();
    r = runBackend({QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(r.code, 1);
}

// Every byte arrives, zeros and 0x04 bytes at the end of the data included,
// in data frames of at least two bytes; only the last frame is the end frame.
TEST_F(CupsBackendToServer, DataFramesAreNeverTakenForTheEndFrame)
{

    const QByteArray ps = job(70000);
    const struct {
        const char *name;
        QByteArray data;
    } cases[] = {{"end-of-job byte alone", "\x04"},
                 {"two bytes", "%\x04"},
                 {"ends with the end-of-job byte", "%!PS\n%%Title: t\nshowpage\n\x04"},
                 {"ends with zeros", QByteArray("%!PS\n%%Title: t\n") + QByteArray(300, '\0')},
                 {"one frame and one byte", ps.left(65536) + '\x04'},
                 {"one frame and two bytes", ps.left(65536) + "\0\x04"},
                 {"one frame exactly", ps.left(65535) + '\x04'}};
    for (const auto &c : cases) {
        QFile file(dir.filePath(QStringLiteral("job.ps")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.data);
        file.close();
        QSignalSpy frames(&server, &LocalServer::signal_rawCommandReady);
        const BackendRun r = runBackend(backendJobArguments(QStringLiteral("t"), file.fileName()));
        EXPECT_EQ(r.code, 0) << c.name << r.err.toStdString();
        // All of the data, then the end frame.
        ASSERT_EVENTUALLY(frames.size() >= 3 && Socket::isRawEndMarker(frames.last().at(2).toByteArray()), 10000);
        const auto blocks = dataFrames(frames);
        QByteArray got;
        for (int i = 0; i + 1 < blocks.size(); ++i)
            got += blocks[i].at(2).toByteArray();
        for (int i = 0; i + 1 < blocks.size(); ++i) // a job of one byte is the only shorter frame
            EXPECT_TRUE(blocks[i].at(2).toByteArray().size() >= 2 || c.data.size() < 2) << c.name << " frame " << i;
        EXPECT_TRUE(got == c.data) << c.name << ": " << got.size() << " of " << c.data.size() << " bytes";
    }
}

// The backend reports the job delivered only when the dashboard answered
// with this delivery's token that it took the whole job; a refusal cancels
// the job with its reason; a job the dashboard could not keep this time
// keeps the job with CUPS for a retry, and no answer (or answers for other
// deliveries) and a closed connection have CUPS run the backend again at
// once. (Told that the job could not be kept, the backend waited on for an
// answer for two minutes.)
TEST(CupsBackend, ReportsSuccessOnlyWhenTheDashboardTookTheJob)
{
    const struct {
        const char *name;
        AnsweringServer::Reply reply;
        int code;
        const char *message;
    } cases[] = {{"taken", AnsweringServer::Reply::Taken, 0, "took the job"},
                 {"refused", AnsweringServer::Reply::Refused, 5, "refused the job: The job is empty."},
                 {"not taken", AnsweringServer::Reply::NotTaken, 6, "did not take the job (The disk is full.)"},
                 // Without an answer the backend is run again at once,
                 // counting no retry.
                 {"answers for other jobs", AnsweringServer::Reply::OtherToken, 7, "did not take the job"},
                 {"no answer", AnsweringServer::Reply::Nothing, 7, "did not take the job"},
                 // Closed while the job is still being sent: the same message
                 // as a close while the answer is awaited.
                 {"closed at once", AnsweringServer::Reply::ClosedAtOnce, 7, "did not take the job"}};
    for (const auto &c : cases) {
        AnsweringServer server(c.reply);
        ASSERT_TRUE(server.isListening()) << c.name;
        const bool closes = c.reply == AnsweringServer::Reply::ClosedAtOnce;
        BackendRun r;
        if (closes) { // a job larger than the socket takes at once, from a file as CUPS gives it
            QTemporaryDir dir;
            QFile file(dir.filePath(QStringLiteral("large.ps")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(job(8 << 20));
            file.close();
            r = runBackend(backendJobArguments(QStringLiteral("t"), file.fileName()));
        } else {
            r = runBackend(backendJobArguments(QStringLiteral("t")), job(100000));
        }
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << c.name << ": " << r.err.toStdString();
        EXPECT_NE(server.token.isEmpty(), !closes) << c.name;
        server.close();
    }
}

// A dashboard that takes none of the job's data (it stopped reading, or the
// connection waits in the backlog of a socket that nobody serves, as one a
// killed dashboard's leftover holds) does not hold the job, and the queue
// behind it, for good: after the stall time (here two seconds) CUPS is told
// to run the backend again at once, which counts no retry. (The delivery
// waited in its write for as long as the socket stood.)
TEST(CupsBackend, ADashboardThatTakesNoneOfTheJobIsLeftAndTheJobSentAgain)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("large.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(job(8 << 20)); // more than the socket takes unread
    file.close();
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName()));
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted, never read" : "left in the backlog");
        QFile::remove(QFile::decodeName(path));
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listening, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0) << std::strerror(errno);
        ASSERT_EQ(::listen(listening, 4), 0);
        int held = -1;
        std::thread acceptor;
        if (accepted)
            acceptor = std::thread([&] { held = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC); });
        qputenv("TALVEX_BACKEND_STALL_SECONDS", "2");
        const BackendRun r = runBackend(backendJobArguments(QStringLiteral("t"), file.fileName()));
        qunsetenv("TALVEX_BACKEND_STALL_SECONDS");
        if (acceptor.joinable())
            acceptor.join();
        EXPECT_EQ(r.code, kBackendRetryCurrent) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("took none of the job for 2 seconds; it will be sent again")) << r.err.toStdString();
        EXPECT_EQ(held >= 0, accepted);
        if (held >= 0)
            ::close(held);
        ::close(listening);
        QFile::remove(QFile::decodeName(path));
    }
}

// A PDF printed into the suite's queue as it is set up (CUPS's generic
// PostScript driver) is converted by CUPS onto the queue's Letter page. Made
// PostScript by the sender with its own page size (poppler's pdftops) and
// printed raw, it arrives byte for byte: the page the PDF asked for (the
// PDF's own page size is the oracle) and its vector strokes.
TEST_F(CupsBackendToServer, APdfKeepsItsPageWhenPrintedAsPostScriptRaw)
{
    PrivateCupsd cupsd;
    cupsd.setEnvironment("XDG_RUNTIME_DIR",
                         QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toLocal8Bit());
    ASSERT_TRUE(cupsd.addBackend(QStringLiteral("talvex"),
                                 qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/cups-backend/talvex")));
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(LpSenders::addQueue(cupsd, QStringLiteral("TalvexLaser")));
    const QString pdf = qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/dashboard/fixtures/intake/photo.pdf");

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+(\\d+) x (\\d+) pts"))
                                             .match(QString::fromLatin1(info.readAllStandardOutput()));
    ASSERT_TRUE(size.hasMatch());
    const QByteArray box = QStringLiteral("%%BoundingBox: 0 0 %1 %2").arg(size.captured(1), size.captured(2)).toLatin1();

    auto printed = [&](const QStringList &lpArguments) {
        QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
        const QByteArray answer = cupsd.run(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), QStringLiteral("TalvexLaser")}
                                                                     + lpArguments);
        EXPECT_FALSE(answer.isNull()) << cupsd.error().toStdString();
        [&] {
            ASSERT_EVENTUALLY(!blocks.isEmpty() && Socket::isRawEndMarker(blocks.last().at(2).toByteArray()), 120000)
                << cupsd.log().toStdString();
        }();
        QByteArray got;
        for (int i = 0; i + 1 < blocks.size(); ++i)
            if (blocks[i].at(1).toString() != QLatin1String("PrintJobId"))
                got += blocks[i].at(2).toByteArray();
        return got;
    };

    // The PDF as it stands: turned onto the queue's Letter page (by
    // poppler's pdftops, as the suite's queue has it).
    const QByteArray converted = printed({pdf});
    ASSERT_TRUE(converted.startsWith("%!PS")) << converted.left(200).toStdString();
    EXPECT_TRUE(converted.contains("%%DocumentMedia: Letter 612 792")) << converted.left(600).toStdString();
    EXPECT_TRUE(converted.contains("%%PageBoundingBox: 0 0 612 792"))
        << converted.mid(converted.indexOf("%%Page:"), 400).toStdString();
    EXPECT_FALSE(converted.contains(box));

    // Made PostScript with its own page size, printed raw.
    const QString ps = dir.filePath(QStringLiteral("photo.ps"));
    QProcess pdftops;
    pdftops.start(QStringLiteral("pdftops"), {QStringLiteral("-origpagesizes"), QStringLiteral("-level3"), pdf, ps});
    ASSERT_TRUE(pdftops.waitForFinished(60000));
    ASSERT_EQ(pdftops.exitCode(), 0) << pdftops.readAllStandardError().toStdString();
    QFile made(ps);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    QByteArray expected = made.readAll();
    ASSERT_FALSE(expected.contains("%%Title: "));
    // As it was made, named by the title CUPS holds for it (the file's name).
    expected.insert(expected.indexOf('\n') + 1, "%%Title: (photo.ps)\n");
    const QByteArray raw = printed({QStringLiteral("-o"), QStringLiteral("raw"), ps});
    EXPECT_TRUE(raw == expected) << raw.size() << " of " << expected.size() << " bytes";
    EXPECT_TRUE(raw.contains(box)) << raw.left(600).toStdString();
    EXPECT_FALSE(raw.contains("612 792"));
    // The frame of the drawing is still a stroked path, not a picture.
    EXPECT_TRUE(raw.contains("7.5 7.5 285 285 re\nS\n"));
}

// A delivery whose backend process was killed outright while it waited for
// the dashboard goes on alone, and CUPS takes that backend for one that
// finished. When the delivery then fails, the job is not completed: refused,
// it is cancelled; not kept by the dashboard this time, it is held, sent
// again and completed once taken. (CUPS completed it either way, and the
// job was never stored.) A job cancelled while such a delivery waits for
// the dashboard is not delivered. (It was, once the dashboard ran.)
TEST(CupsBackend, ADeliveryThatOutlivesItsBackendEndsTheJobAsItWent)
{
    const struct {
        const char *name;
        AnsweringServer::Reply reply;
        const char *end;
        int runs;
        bool cancelled;
    } cases[] = {{"refused", AnsweringServer::Reply::Refused, "canceled", 1, false},
                 {"not taken", AnsweringServer::Reply::NotTaken, "completed", 2, false},
                 {"cancelled while it waits", AnsweringServer::Reply::Taken, "canceled", 1, true}};
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("job.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(job(20000));
    file.close();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PrivateCupsd cupsd;
        cupsd.setEnvironment("XDG_RUNTIME_DIR",
                             QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toLocal8Bit());
        cupsd.setEnvironment("TALVEX_BACKEND_RETRY_SECONDS", "2");
        ASSERT_TRUE(cupsd.addBackend(QStringLiteral("talvex"), qEnvironmentVariable("TALVEX_BINARY_DIR")
                                                                  + QStringLiteral("/dashboard/cups-backend/talvex")));
        ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
        ASSERT_NO_FATAL_FAILURE(LpSenders::addQueue(cupsd, QStringLiteral("TalvexLaser")));
        const QByteArray answer =
            cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("TalvexLaser"), file.fileName()});
        const auto number = QRegularExpression(QStringLiteral("request id is \\S+-(\\d+) ")).match(QString::fromLocal8Bit(answer));
        ASSERT_TRUE(number.hasMatch()) << answer.toStdString() << cupsd.error().toStdString();
        const int cupsJob = number.captured(1).toInt();
        const auto log = [&] { return cupsd.jobLog(cupsJob).join('\n'); };
        ASSERT_EVENTUALLY(log().contains(QStringLiteral("Waiting for the Talvex dashboard")), 60000) << log().toStdString();
        const auto started =
            QRegularExpression(QStringLiteral("Started backend \\S+/backend/talvex \\(PID (\\d+)\\)")).match(log());
        ASSERT_TRUE(started.hasMatch()) << log().toStdString();
        ASSERT_EQ(::kill(pid_t(started.captured(1).toInt()), SIGKILL), 0);
        if (c.cancelled)
            ASSERT_FALSE(cupsd.run(QStringLiteral("cancel"), {QString::number(cupsJob)}).isNull()) << cupsd.error().toStdString();

        AnsweringServer server(c.reply);
        server.later = {AnsweringServer::Reply::Taken};
        ASSERT_TRUE(server.isListening());
        const auto ended = [&] {
            const QString text = log();
            if (text.contains(QStringLiteral("Job completed")))
                return QStringLiteral("completed");
            if (text.contains(QStringLiteral("canceled by")))
                return QStringLiteral("canceled");
            return QString();
        };
        ASSERT_EVENTUALLY(!ended().isEmpty(), 120000) << log().toStdString();
        EXPECT_EQ(ended().toStdString(), c.end) << log().toStdString();
        EXPECT_EQ(int(log().count(QStringLiteral("Started backend"))), c.runs) << log().toStdString();
        // Every delivery of the scheduler's backend has ended.
        const auto deliveries = [&] {
            int running = 0;
            for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
                running += exe.startsWith(cupsd.folder()) && exe.endsWith(QLatin1String("/backend/talvex"));
            }
            return running;
        };
        ASSERT_EVENTUALLY(deliveries() == 0, 60000) << log().toStdString();
        EXPECT_EQ(server.token.isEmpty(), c.cancelled) << log().toStdString();
        server.close();
        cupsd.stop();
    }
}
