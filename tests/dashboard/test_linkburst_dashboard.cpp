// The running dashboard's servers against what the job manager's link and
// other programs do to them: files that are no sockets put at their names,
// bursts of commands from two job managers at once beside one that stopped
// reading, and a job manager that comes and goes again and again. No answer
// is lost or given twice, no server is left stuck, and afterwards a print
// through the CUPS backend and a command of the job manager's link are
// served in normal time.
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/jobmanagerlinked.h"
#include "tests/dashboard/runningdashboard.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"
#include "tests/support/testprograms.h"

#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QTransform>

#include <gtest/gtest.h>

#include <csignal>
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

// The real job manager, opened by the dashboard, killed twenty times in a
// row and opened again each time (by a second dashboard asked to open it):
// each one links, though more were killed than the server has slots, and
// afterwards every slot takes a link again, a print comes in and the job
// manager's link is answered.
TEST_F(LinkBurstDashboard, AJobManagerKilledTwentyTimesLinksEachTimeAndLeavesEverySlotFree)
{
    const QString jobManagerProgram = IntakeTest::binary(QStringLiteral("job-manager/TalvexJobManager"));
    const auto endJobManagers = qScopeGuard([&] {
        for (const qint64 jm : processesOf(jobManagerProgram))
            ::kill(pid_t(jm), SIGKILL);
    });
    startDashboard(0, {QStringLiteral("--open-jm")});
    qint64 previous = -1;
    for (int round = 0; round < 20; ++round) {
        if (round > 0) {
            ChildProcess second;
            second.setProcessEnvironment(dashboard.processEnvironment());
            second.setProcessChannelMode(QProcess::MergedChannels);
            second.setStandardOutputFile(logFolder.filePath(QStringLiteral("second.log")), QIODevice::Append);
            second.setWorkingDirectory(IntakeTest::binary(QStringLiteral("dashboard")));
            ChildProcesses::start(second, IntakeTest::binary(QStringLiteral("dashboard/TalvexDashboard")),
                         {QStringLiteral("--ignore-opengl"), QStringLiteral("--open-jm")});
            ASSERT_TRUE(second.waitForFinished(60000)) << "round " << round;
        }
        qint64 jobManager = -1;
        ASSERT_EVENTUALLY(([&] {
                              const QList<qint64> jm = processesOf(jobManagerProgram);
                              jobManager = jm.size() == 1 ? jm.first() : -1;
                              return jobManager > 0 && jobManager != previous
                                     && JobManagerLinked::linked(jobManager, pid());
                          }()),
                          120000)
            << "round " << round << "\n" << output().right(3000).toStdString();
        ASSERT_EQ(::kill(pid_t(jobManager), SIGKILL), 0);
        ASSERT_EVENTUALLY(processesOf(jobManagerProgram).isEmpty(), 30000) << "round " << round;
        previous = jobManager;
    }
    EXPECT_EQ(output().count("Start Program: TalvexJobManager"), 20);
    // Every slot of the job manager's server takes a link that is answered.
    std::vector<std::unique_ptr<CommandPeer>> links;
    for (int i = 0; i < 10; ++i) {
        links.push_back(std::make_unique<CommandPeer>(jobManagerServer()));
        ASSERT_TRUE(links.back()->isConnected()) << "link " << i;
        askPrint(*links.back(), 7000 + i);
        ASSERT_EVENTUALLY(answered(*links.back(), 12).contains(7000 + i), 30000)
            << "link " << i << " is not answered\n" << output().right(3000).toStdString();
    }
    links.clear();
    EXPECT_EQ(dashboard.state(), QProcess::Running);
    expectPrintAndLinkWork(QStringLiteral("After twenty job managers"));
}

// The real job manager stopped (its program blocked: it reads nothing) while
// prints come in through the CUPS backend (each told to it as it arrives)
// and another link asks hundreds of prints: every print is taken, every
// request of the other link answered in order, and the job manager, let go
// on, is still linked and is not cut.
TEST_F(LinkBurstDashboard, AJobManagerThatReadsNothingForAWhileHoldsUpNoPrintAndNoOtherLink)
{
    const QString jobManagerProgram = IntakeTest::binary(QStringLiteral("job-manager/TalvexJobManager"));
    qint64 jobManager = -1;
    const auto endJobManagers = qScopeGuard([&] {
        if (jobManager > 0)
            ::kill(pid_t(jobManager), SIGCONT);
        for (const qint64 jm : processesOf(jobManagerProgram))
            ::kill(pid_t(jm), SIGKILL);
    });
    startDashboard(0, {QStringLiteral("--open-jm")});
    ASSERT_EVENTUALLY(([&] {
                          const QList<qint64> jm = processesOf(jobManagerProgram);
                          jobManager = jm.size() == 1 ? jm.first() : -1;
                          return jobManager > 0 && JobManagerLinked::linked(jobManager, pid());
                      }()),
                      120000)
        << output().right(3000).toStdString();
    CommandPeer other(jobManagerServer());
    ASSERT_TRUE(other.isConnected());
    ASSERT_EQ(::kill(pid_t(jobManager), SIGSTOP), 0);
    const QList<int> asks = range(20000, 300);
    for (int id : asks)
        askPrint(other, id);
    for (int i = 0; i < 8; ++i) {
        const QString title = QStringLiteral("While the job manager is stopped %1").arg(i);
        const BackendRun run = runBackend(backendJobArguments(title),
                                          "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
                                              + "\n%%EndComments\nnewpath 72 72 moveto 144 144 lineto stroke "
                                                "showpage\n%%EOF\n");
        EXPECT_EQ(run.code, kBackendOk) << title.toStdString() << "\n" << run.err.toStdString();
    }
    ASSERT_EVENTUALLY(answered(other, 12).size() >= asks.size(), 60000) << answered(other, 12).size();
    EXPECT_EQ(answered(other, 12), asks);
    ASSERT_EQ(::kill(pid_t(jobManager), SIGCONT), 0);
    // Once the dashboard has answered another request since, the job
    // manager runs on, linked.
    askPrint(other, 29999);
    ASSERT_EVENTUALLY(answered(other, 12).contains(29999), 30000);
    EXPECT_EQ(processesOf(jobManagerProgram), QList<qint64>{jobManager});
    EXPECT_TRUE(JobManagerLinked::linked(jobManager, pid())) << output().right(3000).toStdString();
    // With it running on: the prints sent while it was stopped are stored,
    // each filed among the temporary jobs as the next one came in, the last
    // one among the new jobs, on show.
    const QString stored = QStringLiteral(
        "SELECT group_concat(Name || ' ' || Place, ', ') FROM (SELECT Name, 'new' AS Place FROM NewJobs UNION ALL "
        "SELECT Name, FolderID || ' ' || SubFolderID FROM Jobs ORDER BY Name) WHERE Name LIKE 'While the job "
        "manager is stopped %'");
    QStringList expected;
    for (int i = 0; i < 8; ++i)
        expected << QStringLiteral("While the job manager is stopped %1 %2").arg(i).arg(i < 7 ? "-2 -2" : "new");
    ASSERT_EVENTUALLY(IntakeTest::sql(stored) == expected.join(QStringLiteral(", ")), 60000)
        << IntakeTest::sql(stored).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the job manager was stopped"));
}

} // namespace
