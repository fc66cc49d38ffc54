// The running dashboard's per-user servers keep taking connections: when
// their socket files (or the folder they are in) are removed or replaced by
// another process, through a storm of hundreds of clients (some hostile)
// while the dashboard has few file descriptors, and through two thousand at
// once, with the descriptors it was given and with few. After each, a print through
// the CUPS backend is stored and a command of the job manager's link is
// answered, in normal time, and the dashboard spends its CPU on no loop
// while it waits for descriptors.
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/runningdashboard.h"
#include "tests/dashboard/stormclients.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"
#include "tests/support/nametaker.h"
#include "tests/support/processreadings.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using IntakeTest::binary;
using IntakeTest::printDataFrame;
using IntakeTest::sql;
using StormClients::behave;
using StormClients::closedNow;
using StormClients::kManners;
using StormClients::Manner;
using StormClients::startClient;

ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The dashboard's CPU time (user and system) in clock ticks.
long long cpuTicksOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

class ManyConnDashboard : public RunningDashboard
{
protected:
    ManyConnDashboard() : RunningDashboard(QStringLiteral("manyconn")) {}

    // Starts another dashboard as the running one was started, writing to
    // `log`; false when it did not start.
    bool startAnotherDashboard(ChildProcess &another, const QString &log)
    {
        another.setProcessEnvironment(dashboard.processEnvironment());
        another.setProcessChannelMode(QProcess::MergedChannels);
        another.setStandardOutputFile(log);
        another.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        ChildProcesses::start(another, binary(QStringLiteral("dashboard/TalvexDashboard")),
                              {QStringLiteral("--ignore-opengl")});
        return another.waitForStarted(30000);
    }

    // Starts a second dashboard beside the running one and waits up to
    // `timeoutMs` for it to end; `said`: what it wrote.
    bool runSecondDashboard(ChildProcess &second, int timeoutMs, QByteArray &said)
    {
        const QString secondLog = logFolder.filePath(QStringLiteral("second.log"));
        if (!startAnotherDashboard(second, secondLog))
            return false;
        const bool ended = QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, timeoutMs);
        QFile secondOutput(secondLog);
        said = secondOutput.open(QIODevice::ReadOnly) ? secondOutput.readAll() : QByteArray();
        return ended;
    }
};

// What the operator is shown (the log of the message box) when another
// program serves at the name of one of the dashboard's servers.
QByteArray toldOutOfReach(const QString &name)
{
    return "Warning message recieved: Warning Another program is serving at the Dashboard's connection "
           + QFile::encodeName(serverPath(name)) + ".";
}

// What happens to the socket files of the print-data server and of the job
// manager's server while the dashboard runs.
enum class FileFate {
    Removed,
    LeftByAProgramThatTookTheNameAndWasKilled,
    TakenByAProgramThatRunsAWhile,
    // The runtime folder itself is removed with everything in it (a cleaner
    // of old files, the operator tidying up): every server's file goes.
    FolderRemoved
};

struct FateCase
{
    const char *name;
    FileFate fate;
};

class ManyConnSocketFiles : public ManyConnDashboard, public ::testing::WithParamInterface<FateCase>
{
};

// Whatever was put at the files, the servers listen again once it serves
// nobody, and the prints and commands after it are taken. While another
// program serves there its file is left to it. A socket left by a program
// that had taken the name kept the print data and the job manager's link
// out for as long as the dashboard ran: only a file gone was looked for.
TEST_P(ManyConnSocketFiles, TheServersListenAgainOnceNothingElseServesThere)
{
    startDashboard();
    const bool folderRemoved = GetParam().fate == FileFate::FolderRemoved;
    const QStringList names =
        folderRemoved ? kServers : QStringList{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexDriver")};
    if (folderRemoved)
        ASSERT_TRUE(QDir(LocalSocketPath::runtimeFolder()).removeRecursively());
    std::vector<std::unique_ptr<NameTaker>> takers;
    std::vector<ino_t> dashboards;
    for (const QString &name : names) {
        const QString path = serverPath(name);
        dashboards.push_back(inodeOf(path));
        switch (GetParam().fate) {
        case FileFate::FolderRemoved:
            break;
        case FileFate::Removed:
            ASSERT_EQ(::unlink(QFile::encodeName(path).constData()), 0);
            break;
        case FileFate::LeftByAProgramThatTookTheNameAndWasKilled:
        case FileFate::TakenByAProgramThatRunsAWhile:
            takers.push_back(std::make_unique<NameTaker>(path));
            ASSERT_TRUE(takers.back()->started());
            break;
        }
    }
    if (GetParam().fate == FileFate::TakenByAProgramThatRunsAWhile) {
        // The dashboard notices, and leaves the other program's files as
        // they are while it serves there.
        std::vector<ino_t> theirs;
        for (int i = 0; i < names.size(); ++i) {
            ino_t made = 0;
            ASSERT_EVENTUALLY((made = inodeOf(serverPath(names[i]))) != 0 && made != dashboards[size_t(i)], 10000);
            theirs.push_back(made);
        }
        ASSERT_EVENTUALLY(output().count("something else was put at its socket file") >= names.size(), 30000)
            << output().right(3000).toStdString();
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(inodeOf(serverPath(names[i])), theirs[size_t(i)]) << names[i].toStdString();
        // The operator is told of each, not only the log.
        for (const QString &name : names)
            ASSERT_EVENTUALLY(output().count(toldOutOfReach(name)) == 1, 30000)
                << name.toStdString() << "\n" << output().right(3000).toStdString();
    }
    for (auto &taker : takers)
        taker->end();
    for (const QString &name : names)
        ASSERT_EVENTUALLY(LocalSocketPath::isServed(serverPath(name)), 30000)
            << name.toStdString() << " is not served again\n" << output().right(3000).toStdString();
    // Told once for the whole while, and never for a file removed or left
    // by a killed program (the servers listen again within moments).
    for (const QString &name : names)
        EXPECT_EQ(output().count(toldOutOfReach(name)),
                  GetParam().fate == FileFate::TakenByAProgramThatRunsAWhile ? 1 : 0)
            << name.toStdString();
    EXPECT_FALSE(output().contains("The Dashboard cannot open its connection")) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the socket files were %1").arg(QLatin1String(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Fates, ManyConnSocketFiles,
                         ::testing::Values(FateCase{"removed", FileFate::Removed},
                                           FateCase{"left by a killed program",
                                                    FileFate::LeftByAProgramThatTookTheNameAndWasKilled},
                                           FateCase{"taken by a program for a while",
                                                    FileFate::TakenByAProgramThatRunsAWhile},
                                           FateCase{"removed with their folder", FileFate::FolderRemoved}),
                         [](const ::testing::TestParamInfo<FateCase> &info) {
                             switch (info.param.fate) {
                             case FileFate::Removed:
                                 return std::string("Removed");
                             case FileFate::LeftByAProgramThatTookTheNameAndWasKilled:
                                 return std::string("LeftByAKilledProgram");
                             case FileFate::TakenByAProgramThatRunsAWhile:
                                 return std::string("TakenForAWhile");
                             case FileFate::FolderRemoved:
                                 return std::string("FolderRemoved");
                             }
                             return std::string();
                         });

// Another program serves at the print-data server's name as the dashboard
// starts (one that took it while no dashboard ran): the dashboard comes up,
// tells the operator that prints may not reach it, and takes the name over
// once that program is gone; the prints after it are stored. It retried in
// silence, and every print went to the other program meanwhile.
TEST_F(ManyConnDashboard, APrintDataNameServedByAnotherProgramAsItStartsIsToldAndTakenOverOnceFree)
{
    const QString path = serverPath(QStringLiteral("TalvexLaser"));
    NameTaker taker(path);
    ASSERT_TRUE(taker.started());
    ASSERT_EVENTUALLY(LocalSocketPath::isServed(path), 10000);
    startDashboard();
    ASSERT_EVENTUALLY(output().count(toldOutOfReach(QStringLiteral("TalvexLaser"))) == 1, 60000)
        << output().right(3000).toStdString();
    taker.end();
    ASSERT_EVENTUALLY(LocalSocketPath::isServed(path), 30000) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After another program held the print-data name"));
    EXPECT_EQ(output().count(toldOutOfReach(QStringLiteral("TalvexLaser"))), 1);
    for (const QString &name : {QStringLiteral("TalvexDriver"), QStringLiteral("TalvexDashboardService"),
                                QStringLiteral("TalvexProcess")})
        EXPECT_EQ(output().count(toldOutOfReach(name)), 0) << name.toStdString();
}

// `count` clients at once, spread over the four servers, each of its own
// manner: the descriptors of those left open. A client whose connect a full
// queue refuses counts in `refused` (its program would try again).
std::vector<int> storm(int count, int &refused)
{
    std::vector<int> open;
    for (int i = 0; i < count; ++i) {
        const Manner manner = Manner(i % kManners);
        const int fd = startClient(serverPath(kServers[(i / kManners) % kServers.size()]));
        if (fd < 0) {
            ++refused;
            continue;
        }
        behave(fd, manner, i);
        if (!closedNow(manner))
            open.push_back(fd);
    }
    return open;
}

void closeAll(std::vector<int> &fds)
{
    for (int fd : fds)
        ::close(fd);
    fds.clear();
}

// A storm of 500 clients at once, spread over the four servers, of every
// manner, while the dashboard runs under a limit of 64 open files: most of
// them find no descriptor to be served with. While the storm holds, the
// dashboard waits without spinning (its CPU time stays a small part of the
// time passed), and once the clients are gone every server takes clients
// again, a print comes in and the job manager's link is answered; memory
// stays bounded.
TEST_F(ManyConnDashboard, AStormOfClientsUnderALowDescriptorLimitLeavesEveryServerServingWithoutSpinning)
{
    startDashboard(64);
    // What a print and the link leave open once they are done, as the
    // storm's clients will have been.
    expectPrintAndLinkWork(QStringLiteral("Before the storm"));
    const QString descriptors = QStringLiteral("/proc/%1/fd").arg(pid());
    const QString threads = QStringLiteral("/proc/%1/task").arg(pid());
    QTest::qWait(2000);
    const int descriptorsBefore = ProcessReadings::entriesOf(descriptors);
    const int threadsBefore = ProcessReadings::entriesOf(threads);
    const int residentBefore = ProcessReadings::residentKiB(pid());
    int refused = 0;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    for (int round = 0; round < 2; ++round) {
        std::vector<int> open = storm(500, refused);
        // The storm holds: the dashboard meets the clients it can, and waits
        // for descriptors for the rest.
        const long long ticksBefore = cpuTicksOf(pid());
        QElapsedTimer held;
        held.start();
        QTest::qWait(6000);
        const double cpuSeconds = double(cpuTicksOf(pid()) - ticksBefore) / double(ticksPerSecond);
        const double wallSeconds = double(held.elapsed()) / 1000.0;
        std::cout << "round " << round << ": " << open.size() << " clients held, " << refused
                  << " refused by full queues; " << cpuSeconds << " s CPU in " << wallSeconds << " s, "
                  << ProcessReadings::residentKiB(pid()) << " KiB resident" << std::endl;
        EXPECT_LT(cpuSeconds, wallSeconds * 0.25) << "the dashboard spins while it waits for descriptors";
        closeAll(open);
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    }
    EXPECT_GT(output().count("too few file descriptors left"), 0) << "the storm never ran the dashboard short";
    for (const QString &server : kServers)
        EXPECT_TRUE(QTest::qWaitFor([&] { return LocalSocketPath::isServed(serverPath(server)); }, 30000))
            << server.toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the storm"));
    // Every client's descriptor and thread has gone with it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ProcessReadings::entriesOf(descriptors) <= descriptorsBefore
                && ProcessReadings::entriesOf(threads) <= threadsBefore;
        },
        60000))
        << ProcessReadings::entriesOf(descriptors) << " descriptors open, " << descriptorsBefore << " before; "
        << ProcessReadings::entriesOf(threads) << " threads, " << threadsBefore << " before";
    // Idle again, nothing spins either.
    const long long ticksBefore = cpuTicksOf(pid());
    QElapsedTimer idle;
    idle.start();
    QTest::qWait(3000);
    EXPECT_LT(double(cpuTicksOf(pid()) - ticksBefore) / double(ticksPerSecond), double(idle.elapsed()) / 1000.0 * 0.25);
    EXPECT_LT(ProcessReadings::residentKiB(pid()) - residentBefore, 100 * 1024);
    EXPECT_FALSE(output().contains("Crash"));
}

// Clients that connect to every server and then hold their connections
// open without a word, for as long as they like (a stuck script), while the
// dashboard runs under a limit of 64 open files: those taken hold every
// descriptor left, so no newcomer could be taken to make one of them give
// its slot up. The job manager's link and a print get through while they
// stay; they waited for a descriptor until they were turned away, again and
// again, for as long as the holders stayed.
TEST_F(ManyConnDashboard, SilentHoldersOfEveryDescriptorGiveWayToTheLinkAndAPrintWhileTheyStay)
{
    startDashboard(64);
    std::vector<int> held;
    const auto closeHeld = qScopeGuard([&] { closeAll(held); });
    // They come until the dashboard is short of descriptors, a few at a
    // time, as they would from a script.
    for (int round = 0; round < 10 && !output().contains("too few file descriptors left"); ++round) {
        for (const QString &server : kServers) {
            const int fd = startClient(serverPath(server));
            if (fd >= 0)
                held.push_back(fd);
        }
        QTest::qWait(300);
    }
    ASSERT_TRUE(output().contains("too few file descriptors left"))
        << "the holders never ran the dashboard short; " << held.size() << " held";
    // Past the time a client has to show that it is one a program relies on.
    QTest::qWait(LocalServer::kProvingTime + 2000);
    expectPrintAndLinkWork(QStringLiteral("Beside silent holders of every descriptor"));
    EXPECT_FALSE(output().contains("Crash"));
    closeAll(held);
    expectPrintAndLinkWork(QStringLiteral("After the silent holders"));
}

// Two thousand clients at once, spread over the four servers, of every
// manner (those that hold stay connected), while the dashboard runs with
// the descriptors it was given: the job manager's link made meanwhile is
// answered and a print is stored while they hold, and once they are gone
// the descriptors, threads and memory they took come back and every server
// takes clients again.
TEST_F(ManyConnDashboard, TwoThousandClientsAtOnceLeaveTheLinkAndAPrintServedAndTakeNothingForGood)
{
    startDashboard();
    expectPrintAndLinkWork(QStringLiteral("Before the two thousand"));
    const QString descriptors = QStringLiteral("/proc/%1/fd").arg(pid());
    const QString threads = QStringLiteral("/proc/%1/task").arg(pid());
    QTest::qWait(2000);
    const int descriptorsBefore = ProcessReadings::entriesOf(descriptors);
    const int threadsBefore = ProcessReadings::entriesOf(threads);
    const int residentBefore = ProcessReadings::residentKiB(pid());
    int refused = 0;
    std::vector<int> open = storm(2000, refused);
    const auto closeOpen = qScopeGuard([&] { closeAll(open); });
    std::cout << open.size() << " clients hold, " << refused << " refused by full queues" << std::endl;
    {
        QElapsedTimer answered;
        answered.start();
        expectLinkAnswered(output());
        // Shown, not bound: a loaded machine takes longer.
        std::cout << "the link was answered " << answered.elapsed() << " ms after it was begun" << std::endl;
    }
    expectPrintAndLinkWork(QStringLiteral("Beside the two thousand"));
    closeAll(open);
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ProcessReadings::entriesOf(descriptors) <= descriptorsBefore
                && ProcessReadings::entriesOf(threads) <= threadsBefore;
        },
        60000))
        << ProcessReadings::entriesOf(descriptors) << " descriptors open, " << descriptorsBefore << " before; "
        << ProcessReadings::entriesOf(threads) << " threads, " << threadsBefore << " before";
    EXPECT_LT(ProcessReadings::residentKiB(pid()) - residentBefore, 100 * 1024);
    for (const QString &server : kServers)
        EXPECT_TRUE(QTest::qWaitFor([&] { return LocalSocketPath::isServed(serverPath(server)); }, 30000))
            << server.toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the two thousand"));
    EXPECT_FALSE(output().contains("Crash"));
}

// The same two thousand while the dashboard runs under a limit of 64 open
// files: every queue is full of clients that wait for a descriptor and
// those taken hold the few there are. The job manager's link made meanwhile
// is answered, and a print sent meanwhile is taken the first time it is
// sent, while they hold. The link was answered only after six seconds and
// the print was refused for want of open files (its scheduler keeps it and
// sends it again later): the silent clients queued before them took every
// descriptor the holders let go.
TEST_F(ManyConnDashboard, TwoThousandClientsUnderALowDescriptorLimitLetTheLinkAndAPrintThroughWhileTheyHold)
{
    startDashboard(64);
    expectPrintAndLinkWork(QStringLiteral("Before the two thousand, short of descriptors"));
    int refused = 0;
    std::vector<int> open = storm(2000, refused);
    const auto closeOpen = qScopeGuard([&] { closeAll(open); });
    std::cout << open.size() << " clients hold, " << refused << " refused by full queues" << std::endl;
    ASSERT_GT(refused, 0) << "the queues never filled";
    {
        QElapsedTimer answered;
        answered.start();
        expectLinkAnswered(output());
        std::cout << "the link was answered " << answered.elapsed() << " ms after it was begun" << std::endl;
    }
    expectPrintAndLinkWork(QStringLiteral("Beside the two thousand, short of descriptors"));
    EXPECT_FALSE(output().contains("too many files are open at once")) << output().right(3000).toStdString();
    closeAll(open);
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the two thousand, short of descriptors"));
    EXPECT_FALSE(output().contains("Crash"));
}

// A second dashboard started while the first one is flooded (its queues
// full, its slots held, no descriptor left to take more) finds it running:
// it hands its request over or tells its operator that it was not answered
// and to try again in a moment, and ends within its bound, opening no server
// of its own. The first one serves on once the flood is gone.
TEST_F(ManyConnDashboard, ASecondDashboardStartedWhileTheFirstIsFloodedEndsAsTheSecond)
{
    startDashboard(64);
    int refused = 0;
    std::vector<int> open = storm(500, refused);
    ASSERT_GT(refused, 0) << "the queues never filled";
    ChildProcess second;
    QByteArray said;
    const bool ended = runSecondDashboard(second, 90000, said);
    closeAll(open);
    ASSERT_TRUE(ended) << said.right(3000).toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(said.contains("The Dashboard is already running")) << said.right(3000).toStdString();
    // The first one answers it (it lets the flood's idle clients go to serve
    // those that wait), or else its operator is told to try again in a
    // moment: the first one is busy, not closing (a wait for it to close
    // would never end). Nothing else goes wrong.
    const bool toldToTryAgain
        = said.contains("did not answer: it may be busy or closing. Start the Dashboard again in a moment.");
    EXPECT_TRUE(toldToTryAgain || !said.contains("Error message recieved")) << said.right(3000).toStdString();
    EXPECT_FALSE(said.contains("is up and Listening")) << said.right(3000).toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the second start"));
}

// A second dashboard started right after the first one's instance socket
// file was removed (a cleaner of the runtime folder, the operator tidying
// up), or the whole runtime folder with every server's file, finds the first
// one running: it hands its request over and ends, opening no server of its
// own (nor the databases), and the first one serves on.
class ManyConnSecondStart : public ManyConnDashboard, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ManyConnSecondStart, ASecondDashboardStartedRightAfterTheFilesWentEndsAsTheSecond)
{
    startDashboard();
    if (GetParam())
        ASSERT_TRUE(QDir(LocalSocketPath::runtimeFolder()).removeRecursively());
    else
        ASSERT_EQ(::unlink(QFile::encodeName(serverPath(QStringLiteral("TalvexDashboardService"))).constData()), 0);
    ChildProcess second;
    QByteArray said;
    const bool ended = runSecondDashboard(second, 60000, said);
    if (!ended) {
        second.terminate();
        second.waitForFinished(30000);
    }
    ASSERT_TRUE(ended) << said.right(3000).toStdString();
    EXPECT_TRUE(said.contains("The Dashboard is already running")) << said.right(3000).toStdString();
    EXPECT_FALSE(said.contains("is up and Listening")) << said.right(3000).toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    for (const QString &server : kServers)
        ASSERT_EVENTUALLY(LocalSocketPath::isServed(serverPath(server)), 30000) << server.toStdString();
    EXPECT_FALSE(output().contains("something else was put at its socket file")) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the second start"));
}

// The first dashboard ends (stopped, then killed here) while the next one,
// started with the runtime folder gone, waits for it to listen again: the
// next one is not left out as a second of a dashboard that no longer runs,
// it comes up as the first and serves every name.
TEST_F(ManyConnDashboard, ADashboardThatEndsWhileTheNextWaitsForItLeavesTheNextAsTheFirst)
{
    startDashboard();
    ASSERT_EQ(::kill(pid_t(pid()), SIGSTOP), 0);
    ASSERT_TRUE(QDir(LocalSocketPath::runtimeFolder()).removeRecursively());
    ChildProcess next;
    const QString nextLog = logFolder.filePath(QStringLiteral("next.log"));
    ASSERT_TRUE(startAnotherDashboard(next, nextLog));
    const auto said = [&] {
        QFile file(nextLog);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_EVENTUALLY(said().contains("A Dashboard runs, but does not serve"), 30000)
        << said().right(3000).toStdString();
    ASSERT_EQ(::kill(pid_t(pid()), SIGKILL), 0);
    ASSERT_TRUE(dashboard.waitForFinished(30000));
    for (const QString &server : kServers)
        ASSERT_EVENTUALLY(LocalSocketPath::isServed(serverPath(server)), 60000)
            << server.toStdString() << "\n" << said().right(3000).toStdString();
    EXPECT_EQ(next.state(), QProcess::Running) << said().right(3000).toStdString();
    EXPECT_TRUE(said().contains("The Dashboard that ran has ended")) << said().right(3000).toStdString();
    EXPECT_TRUE(said().contains("is up and Listening")) << said().right(3000).toStdString();
    EXPECT_FALSE(said().contains("The Dashboard is already running")) << said().right(3000).toStdString();
    expectLinkAnswered(said());
    next.terminate();
    EXPECT_TRUE(next.waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Files, ManyConnSecondStart, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "TheRuntimeFolder" : "TheInstanceFile");
                         });

} // namespace
