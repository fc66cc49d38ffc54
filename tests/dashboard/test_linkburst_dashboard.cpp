// The running dashboard's servers against what the job manager's link and
// other programs do to them: files that are no sockets put at their names,
// bursts of commands from two job managers at once beside one that stopped
// reading, and a job manager that comes and goes again and again. No answer
// is lost or given twice, no server is left stuck, and afterwards a print
// through the CUPS backend and a command of the job manager's link are
// served in normal time.
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/runningdashboard.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"

#include <QFile>
#include <QSet>
#include <QTransform>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class LinkBurstDashboard : public RunningDashboard
{
protected:
    LinkBurstDashboard() : RunningDashboard(QStringLiteral("linkburst")) {}
};

QString jobManagerServer()
{
    return QStringLiteral("TalvexDriver") + backendUserName();
}

// A print asked for a job that is not stored: answered as read (12) with the
// job number, to every job manager linked.
void askPrint(CommandPeer &link, int jobId)
{
    link.send(8, {jobId, 1, QVariant::fromValue(QTransform())});
}

// The job numbers of the answers `code` a link received, in order.
QList<int> answered(const CommandPeer &link, int code)
{
    QList<int> ids;
    for (const QVariantList &arguments : link.all(code))
        ids << (arguments.isEmpty() ? -1 : arguments.first().toInt());
    return ids;
}

// The prints asked by each link before a burst, to know it is taken: the one
// asked first may come before the other link was taken.
const QList<int> kWarmUp{998, 2998};

// Every job number asked is answered exactly once with `code`, and the
// answers of one sender come in the order it asked.
void expectEachAnsweredOnce(const CommandPeer &link, int code, const QList<QList<int>> &askedBySender,
                            const char *linkName)
{
    const QList<int> ids = answered(link, code);
    QSet<int> all;
    for (const QList<int> &asked : askedBySender)
        for (int id : asked)
            all.insert(id);
    QHash<int, int> times;
    for (int id : ids)
        ++times[id];
    for (int id : qAsConst(all))
        EXPECT_EQ(times.value(id), 1) << linkName << ": job " << id << " answered with " << code << " "
                                      << times.value(id) << " times";
    EXPECT_LE(times.value(kWarmUp.last()), 1) << linkName;
    for (auto it = times.cbegin(); it != times.cend(); ++it)
        EXPECT_TRUE(all.contains(it.key()) || kWarmUp.contains(it.key())) << linkName << ": an answer " << code << " for job " << it.key()
                                            << " nobody asked for";
    for (const QList<int> &asked : askedBySender) {
        QList<int> inOrder;
        for (int id : ids)
            if (asked.contains(id))
                inOrder << id;
        EXPECT_EQ(inOrder, asked) << linkName << ": the answers " << code << " of one sender out of order";
    }
}

// A job manager whose program stopped reading (its window blocked): linked,
// it sent its requests, and reads nothing of what it is told.
int blockedJobManager(const QList<int> &jobIds)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(serverPath(QStringLiteral("TalvexDriver")));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return -1;
    QByteArray frames;
    for (int id : jobIds)
        frames += Socket::buildFrame("8", Socket::serializeArguments({id, 1, QVariant::fromValue(QTransform())}));
    const int receiveBuffer = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    for (qsizetype sent = 0; sent < frames.size();) {
        const ssize_t n = ::send(fd, frames.constData() + sent, size_t(frames.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return fd;
        sent += n;
    }
    return fd;
}

QList<int> range(int first, int count)
{
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        ids << first + i;
    return ids;
}

// Files that are no socket put at the names of the print-data server and of
// the job manager's server while the dashboard runs give way: the servers
// listen there again. They were only logged, and the dashboard took no print
// and no job manager for as long as it ran.
TEST_F(LinkBurstDashboard, FilesThatAreNoSocketsPutAtTheServersNamesGiveWay)
{
    startDashboard();
    for (const QString &name : {QStringLiteral("TalvexLaser"), QStringLiteral("TalvexDriver")}) {
        const QString path = serverPath(name);
        ASSERT_EQ(::unlink(QFile::encodeName(path).constData()), 0);
        QFile plain(path);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("not a socket\n");
    }
    for (const QString &name : {QStringLiteral("TalvexLaser"), QStringLiteral("TalvexDriver")})
        ASSERT_EVENTUALLY(LocalSocketPath::isServed(serverPath(name)), 30000)
            << name.toStdString() << " is not served again\n" << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After files that are no sockets"));
}

// Two job managers send hundreds of requests at once (prints, some of them
// big, list and folder re-reads, settings re-reads) while a third one that stopped reading
// holds its link: every print request is answered exactly once, in the order
// asked, on both links that read. Then a job manager comes and goes twenty
// times, each asking its prints: every one answered once, nothing twice.
TEST_F(LinkBurstDashboard, BurstsOfTwoJobManagersBesideOneThatStoppedReadingLoseNoAnswer)
{
    startDashboard();
    CommandPeer first(jobManagerServer());
    CommandPeer second(jobManagerServer());
    ASSERT_TRUE(first.isConnected() && second.isConnected()) << output().right(3000).toStdString();
    // Both links are taken (each has had an answer of its own) before the
    // burst: answers go to the links taken by then.
    askPrint(first, kWarmUp.first());
    ASSERT_EVENTUALLY(answered(first, 12).contains(kWarmUp.first()), 30000);
    askPrint(second, kWarmUp.last());
    ASSERT_EVENTUALLY(answered(second, 12).contains(kWarmUp.last()), 30000);
    QList<int> firstAsks, secondAsks;
    const QList<int> blockedAsks = range(5000, 100);
    const int blocked = blockedJobManager(blockedAsks);
    ASSERT_GE(blocked, 0);
    for (int i = 0; i < 300; ++i) {
        firstAsks << 1000 + i;
        secondAsks << 3000 + i;
        if (i % 60 == 30)
            // A big one: the name of a table of jobs nobody has, near the
            // largest command a link takes.
            first.send(8, {firstAsks.last(), 1, QVariant::fromValue(QTransform()),
                           QString(400 * 1024, QLatin1Char('J'))});
        else
            askPrint(first, firstAsks.last());
        askPrint(second, secondAsks.last());
        if (i % 10 == 0) {
            first.send(29);
            second.send(19);
            first.send(0);
        }
    }
    const int expected = firstAsks.size() + secondAsks.size() + blockedAsks.size();
    // Besides, the first link had both warm-up answers, the second its own.
    ASSERT_EVENTUALLY(first.count(12) >= expected + 2 && second.count(12) >= expected + 1, 180000)
        << first.count(12) - 2 << " and " << second.count(12) - 1 << " of " << expected << " answered\n"
        << output().right(3000).toStdString();
    for (const auto &[link, name] : {std::pair<CommandPeer *, const char *>{&first, "first"}, {&second, "second"}})
        expectEachAnsweredOnce(*link, 12, {firstAsks, secondAsks, blockedAsks}, name);
    ::close(blocked);

    // A job manager restarted twenty times in a row: each asks its prints and
    // ends once they are answered; the first link sees every answer once.
    QList<QList<int>> asked{firstAsks, secondAsks, blockedAsks};
    for (int round = 0; round < 20; ++round) {
        const QList<int> asks = range(10000 + round * 100, 20);
        asked << asks;
        auto restarted = std::make_unique<CommandPeer>(jobManagerServer());
        ASSERT_TRUE(restarted->isConnected()) << "round " << round << "\n" << output().right(3000).toStdString();
        for (int id : asks)
            askPrint(*restarted, id);
        ASSERT_EVENTUALLY(answered(*restarted, 12).contains(asks.last()), 60000)
            << "round " << round << "\n" << output().right(3000).toStdString();
    }
    int all = 0;
    for (const QList<int> &asks : qAsConst(asked))
        all += asks.size();
    ASSERT_EVENTUALLY(first.count(12) >= all + 2, 60000) << first.count(12) - 2 << " of " << all;
    expectEachAnsweredOnce(first, 12, asked, "first");
    EXPECT_EQ(dashboard.state(), QProcess::Running);
    expectPrintAndLinkWork(QStringLiteral("After the bursts"));
}

} // namespace
