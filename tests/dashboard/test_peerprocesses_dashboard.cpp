// The running dashboard's servers against many programs at once and against
// clients that never read what they are told: second dashboards started
// side by side (each hands its request over and ends), also while every
// slot but one is held; backends of print jobs side by side with processes
// that connect and vanish inside a frame; thousands of senders that vanish
// inside their jobs, also while the dashboard is short of descriptors;
// senders that half-close after a whole job; and links that ask and ask and
// never take the answers. Each program is served, each job is stored once,
// a good link is answered at once all along, and once the clients are gone
// the dashboard holds no more descriptors, threads or memory than before.
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/runningdashboard.h"
#include "tests/dashboard/serverslots.h"
#include "tests/dashboard/stormclients.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"
#include "tests/support/processreadings.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTransform>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <vector>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using IntakeTest::sql;

struct Readings
{
    int descriptors = 0;
    int threads = 0;
    int residentKiB = 0;
};

Readings readingsOf(qint64 pid)
{
    return {ProcessReadings::entriesOf(QStringLiteral("/proc/%1/fd").arg(pid)),
            ProcessReadings::entriesOf(QStringLiteral("/proc/%1/task").arg(pid)), ProcessReadings::residentKiB(pid)};
}

std::ostream &operator<<(std::ostream &out, const Readings &r)
{
    return out << r.descriptors << " descriptors, " << r.threads << " threads, " << r.residentKiB << " KiB resident";
}

QString jobManagerServer()
{
    return QStringLiteral("TalvexDriver") + backendUserName();
}

QByteArray document(const QString &title)
{
    return "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
           + "\n%%EndComments\nnewpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n";
}

int storedCount(const QString &title)
{
    return sql(QStringLiteral("SELECT (SELECT COUNT(*) FROM NewJobs WHERE Name = '%1') + "
                              "(SELECT COUNT(*) FROM Jobs WHERE Name = '%1')")
                   .arg(title))
        .toInt();
}

// The spool files of the print jobs the dashboard is taking in (in the
// user's data folder of the test), with the start of each.
QStringList spoolFileList()
{
    QStringList found;
    QDirIterator it(qEnvironmentVariable("XDG_DATA_HOME"), {QStringLiteral("*_job_*")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().dir().dirName() != QStringLiteral("temp-ps"))
            continue;
        QFile file(it.filePath());
        file.open(QIODevice::ReadOnly);
        found << it.filePath() + QStringLiteral(": ") + QString::fromUtf8(file.read(80)).simplified();
    }
    return found;
}

int spoolFiles()
{
    return spoolFileList().size();
}

// The processes the dashboard started that still run (converters).
QStringList childrenOf(qint64 parent)
{
    QStringList found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (close > 0 && fields.size() > 1 && fields[1].toLongLong() == parent)
            found << QString::fromUtf8(line.left(close + 1));
    }
    return found;
}

// Processes of the test that begin print jobs on the print-data server,
// `rounds` each, and vanish inside them: closed, reset, or half-closed and
// then closed, after their job's name, its first data and part of the next
// frame.
std::vector<pid_t> vanishingSenders(int processes, int rounds)
{
    std::vector<pid_t> children;
    const QString path = serverPath(QStringLiteral("TalvexLaser"));
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int i = 0; i < rounds; ++i) {
                const int index = p * rounds + i;
                const int fd = ServerSlots::connectTo(path);
                if (fd < 0)
                    continue;
                const QByteArray frames =
                    IntakeTest::printDataFrame("PrintJobId", "vanish-" + QByteArray::number(index))
                    + IntakeTest::printDataFrame("PrintData", "%!PS-Adobe-3.0\n%%Title: Vanished "
                                                                  + QByteArray::number(index) + "\n%%EndComments\n")
                    + IntakeTest::printDataFrame("PrintData", QByteArray(3000, ' ')).left(1000 + index % 900);
                ::send(fd, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL);
                switch (index % 3) {
                case 0:
                    break;
                case 1: {
                    const linger reset{1, 0};
                    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                    break;
                }
                default:
                    ::shutdown(fd, SHUT_WR);
                    ::usleep(20000);
                    break;
                }
                ::close(fd);
            }
            ::_exit(0);
        }
        if (child > 0)
            children.push_back(child);
    }
    return children;
}

class PeerProcesses : public RunningDashboard
{
protected:
    PeerProcesses() : RunningDashboard(QStringLiteral("peerprocesses")) {}

    // The readings once they have held still for three seconds.
    Readings settled()
    {
        Readings last = readingsOf(pid());
        int same = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QTest::qWait(1000);
                const Readings now = readingsOf(pid());
                same = now.descriptors == last.descriptors && now.threads == last.threads ? same + 1 : 0;
                last = now;
                return same == 3;
            },
            120000));
        return last;
    }

    void expectBackDown(const Readings &before, int moreKiB)
    {
        Readings after;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                after = readingsOf(pid());
                return after.descriptors <= before.descriptors && after.threads <= before.threads
                       && after.residentKiB - before.residentKiB < moreKiB;
            },
            60000))
            << after << "; before: " << before;
        std::cout << "before: " << before << "; after: " << after << std::endl;
        for (const QString &server : kServers)
            ServerSlots::expectAllSlotsFree(serverPath(server));
    }

    // Waits for a child process forked by the test: its exit code, or -1.
    static int reaped(pid_t child)
    {
        int status = 0;
        if (::waitpid(child, &status, 0) != child)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QTemporaryDir m_jobs;
};

// Processes of the test that each connect to every server again and again,
// in the manners of a client that fails (closes at once, vanishes or resets
// inside a frame, half-closes, sends a huge length or garbage), `rounds`
// times; they end by themselves.
std::vector<pid_t> stormProcesses(int processes, int rounds)
{
    std::vector<pid_t> children;
    QStringList paths;
    for (const QString &server : kServers)
        paths << serverPath(server);
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int i = 0; i < rounds; ++i) {
                const int index = p * rounds + i;
                const int fd = StormClients::startClient(paths[index % paths.size()]);
                if (fd < 0)
                    continue;
                const auto manner = StormClients::Manner(index % StormClients::kManners);
                StormClients::behave(fd, manner, index);
                if (!StormClients::closedNow(manner)) {
                    ::usleep(useconds_t(1000 * (index % 7)));
                    ::close(fd);
                }
            }
            ::_exit(0);
        }
        if (child > 0)
            children.push_back(child);
    }
    return children;
}

// Twenty dashboards started at once beside the running one (a launcher
// clicked again and again): each hands its request over and ends, told it
// was answered, though twice as many come as the server has slots, while
// processes connect and vanish on every server meanwhile. The running
// dashboard keeps serving.
TEST_F(PeerProcesses, TwentySecondDashboardsAtOnceAreEachAnswered)
{
    startDashboard();
    expectPrintAndLinkWork(QStringLiteral("Before the second dashboards"));
    const Readings before = settled();
    const std::vector<pid_t> storm = stormProcesses(8, 400);
    std::vector<std::unique_ptr<ChildProcess>> seconds;
    for (int i = 0; i < 20; ++i) {
        auto second = std::make_unique<ChildProcess>();
        second->setProcessEnvironment(dashboard.processEnvironment());
        second->setProcessChannelMode(QProcess::MergedChannels);
        second->setWorkingDirectory(IntakeTest::binary(QStringLiteral("dashboard")));
        ChildProcesses::start(*second, IntakeTest::binary(QStringLiteral("dashboard/TalvexDashboard")),
                              {QStringLiteral("--ignore-opengl")});
        seconds.push_back(std::move(second));
    }
    for (size_t i = 0; i < seconds.size(); ++i) {
        ChildProcess &second = *seconds[i];
        ASSERT_TRUE(second.waitForFinished(60000)) << "second dashboard " << i;
        const QByteArray said = second.readAll();
        EXPECT_EQ(second.exitCode(), 0) << said.toStdString();
        EXPECT_FALSE(said.contains("did not answer")) << "second dashboard " << i << ":\n" << said.toStdString();
    }
    for (pid_t child : storm)
        EXPECT_EQ(reaped(child), 0);
    EXPECT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the second dashboards"));
    expectBackDown(before, 40 * 1024);
}

// Print jobs from thirty backends at once (each a process of its own, as
// CUPS runs them) while processes connect and vanish inside frames on every
// server: each backend ends well and its job is stored once.
TEST_F(PeerProcesses, ThirtyBackendsAtOnceBesideVanishingClientsStoreEachJobOnce)
{
    startDashboard();
    expectPrintAndLinkWork(QStringLiteral("Before the backends"));
    const Readings before = settled();
    const std::vector<pid_t> storm = stormProcesses(8, 400);
    CupsJobs cups(10);
    for (int i = 0; i < 30; ++i) {
        const QString title = QStringLiteral("Side by side %1").arg(i);
        cups.add(title, IntakeTest::writeFile(m_jobs.path(), title + QStringLiteral(".ps"), document(title)));
    }
    ASSERT_TRUE(cups.runAll(true, 240000));
    for (const auto &job : cups.jobs())
        EXPECT_EQ(job->lastExit(), kBackendOk) << job->title.toStdString() << "\n" << job->err.toStdString();
    for (pid_t child : storm)
        EXPECT_EQ(reaped(child), 0);
    for (const auto &job : cups.jobs()) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return storedCount(job->title) >= 1; }, 120000)) << job->title.toStdString();
        EXPECT_EQ(storedCount(job->title), 1) << job->title.toStdString();
    }
    expectPrintAndLinkWork(QStringLiteral("After the backends"));
    expectBackDown(before, 40 * 1024);
}

// Links that ask for prints again and again and never read a byte of what
// they are told (every answer goes to every link): the dashboard's answers
// pile up for them, a link that reads is answered at once all along, and
// once they are gone their memory and descriptors come back.
TEST_F(PeerProcesses, LinksThatNeverReadHoldUpNoOtherLinkAndLeaveNothingBehind)
{
    startDashboard();
    expectPrintAndLinkWork(QStringLiteral("Before the links that never read"));
    const Readings before = settled();
    auto link = std::make_unique<CommandPeer>(jobManagerServer());
    ASSERT_TRUE(link->isConnected());
    std::vector<int> deaf;
    for (int i = 0; i < 8; ++i) {
        const int fd = ServerSlots::connectTo(serverPath(QStringLiteral("TalvexDriver")));
        ASSERT_GE(fd, 0);
        const int small = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        deaf.push_back(fd);
    }
    QElapsedTimer passed;
    passed.start();
    int asked = 0;
    int slowest = 0;
    for (int round = 0; round < 40; ++round) {
        QByteArray frames;
        for (int k = 0; k < 100; ++k)
            frames += Socket::buildFrame(QStringLiteral("8"),
                                         Socket::serializeArguments({50000 + round * 100 + k, 1,
                                                                     QVariant::fromValue(QTransform())}));
        for (int fd : deaf)
            ::send(fd, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        const int id = 90000 + asked++;
        QElapsedTimer answer;
        answer.start();
        link->send(8, {id, 1, QVariant::fromValue(QTransform())});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto read = link->all(12);
                return std::any_of(read.cbegin(), read.cend(),
                                   [id](const QVariantList &a) { return a.value(0).toInt() == id; });
            },
            30000))
            << "round " << round << "\n" << output().right(3000).toStdString();
        slowest = qMax(slowest, int(answer.elapsed()));
    }
    std::cout << asked << " requests of the link beside the links that never read, in " << passed.elapsed()
              << " ms, slowest answer " << slowest << " ms; " << readingsOf(pid()) << std::endl;
    for (int fd : deaf)
        ::close(fd);
    link.reset();
    EXPECT_EQ(dashboard.state(), QProcess::Running);
    expectPrintAndLinkWork(QStringLiteral("After the links that never read"));
    expectBackDown(before, 40 * 1024);
}

// Two thousand senders, from eight processes, that begin a print job and
// vanish inside it (closed, reset, half-closed) while print jobs come
// through the backend: nothing of theirs is stored, no spool file nor
// converter of theirs is left, and every job of the backend is stored once.
// So also while the dashboard runs under a low limit of open files, the
// descriptors it has left held by clients that connected to its other
// servers and stay silent: the senders find it short of descriptors.
class VanishingSenders : public PeerProcesses, public ::testing::WithParamInterface<int>
{
};

INSTANTIATE_TEST_SUITE_P(DescriptorLimits, VanishingSenders, ::testing::Values(0, 64),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == 0 ? std::string("NoLimit")
                                                    : "Limit" + std::to_string(info.param);
                         });

TEST_P(VanishingSenders, LeaveNoJobNoSpoolFileAndNoConverter)
{
    startDashboard(GetParam());
    expectPrintAndLinkWork(QStringLiteral("Before the vanishing senders"));
    const Readings before = settled();
    const int spooledBefore = spoolFiles();
    std::vector<int> holders;
    for (int i = 0; GetParam() > 0 && i < 16; ++i) {
        const int fd = StormClients::startClient(
            serverPath(i % 2 ? QStringLiteral("TalvexDashboardService") : QStringLiteral("TalvexProcess")));
        if (fd >= 0)
            holders.push_back(fd);
    }
    const std::vector<pid_t> senders = vanishingSenders(8, 250);
    CupsJobs cups(10);
    for (int i = 0; i < 6; ++i) {
        const QString title = QStringLiteral("Among vanishing senders %1 %2").arg(GetParam()).arg(i);
        cups.add(title, IntakeTest::writeFile(m_jobs.path(), title + QStringLiteral(".ps"), document(title)));
    }
    ASSERT_TRUE(cups.runAll(false, 240000));
    for (pid_t child : senders)
        EXPECT_EQ(reaped(child), 0);
    for (int fd : holders)
        ::close(fd);
    for (const auto &job : cups.jobs()) {
        EXPECT_EQ(job->lastExit(), kBackendOk) << job->title.toStdString() << "\n" << job->err.toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return storedCount(job->title) >= 1; }, 120000)) << job->title.toStdString();
        EXPECT_EQ(storedCount(job->title), 1) << job->title.toStdString();
    }
    std::cout << output().count("before its job was complete") << " jobs begun and discarded, "
              << output().count("Local Server Out of sockets") << " senders turned away by a full server, "
              << output().count("too few file descriptors left") + output().count("few file descriptors are left")
              << " notes of a shortage of descriptors" << std::endl;
    expectPrintAndLinkWork(QStringLiteral("After the vanishing senders"));
    EXPECT_EQ(sql(QStringLiteral("SELECT (SELECT COUNT(*) FROM NewJobs WHERE Name LIKE 'Vanished%') + "
                                 "(SELECT COUNT(*) FROM Jobs WHERE Name LIKE 'Vanished%')")),
              QStringLiteral("0"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return spoolFiles() <= spooledBefore; }, 60000))
        << spoolFiles() << " spool files, " << spooledBefore << " before:\n"
        << spoolFileList().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return childrenOf(pid()).isEmpty(); }, 60000))
        << childrenOf(pid()).join(QLatin1Char(' ')).toStdString();
    expectBackDown(before, 40 * 1024);
}

// Senders from four processes that send a whole job (its name, its data,
// its end) and then half-close their connections and stay, reading
// nothing, for a while: the server sees the end of what they send at once
// after the job. Each job is stored once, and the server lets go of them.
TEST_F(PeerProcesses, SendersThatHalfCloseAfterAWholeJobHaveItStoredOnce)
{
    startDashboard();
    expectPrintAndLinkWork(QStringLiteral("Before the half-closing senders"));
    const Readings before = settled();
    constexpr int kProcesses = 4, kEach = 25;
    const QString path = serverPath(QStringLiteral("TalvexLaser"));
    std::vector<pid_t> senders;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::vector<int> open;
            for (int i = 0; i < kEach; ++i) {
                const int index = p * kEach + i;
                int fd = -1;
                // A sender turned away (every slot taken) comes again, as the
                // backend does.
                for (int attempt = 0; attempt < 600 && fd < 0; ++attempt) {
                    fd = ServerSlots::connectTo(path);
                    if (fd >= 0 && ServerSlots::closedByServer(fd, 50)) {
                        ::close(fd);
                        fd = -1;
                    }
                    if (fd < 0)
                        ::usleep(100000);
                }
                if (fd < 0)
                    ::_exit(2);
                const QByteArray frames =
                    IntakeTest::printDataFrame("PrintJobId", "halfclosed-" + QByteArray::number(index))
                    + IntakeTest::printDataFrame("PrintData", document(QStringLiteral("Half closed %1").arg(index)))
                    + IntakeTest::printDataFrame("PrintData", "\x04");
                if (::send(fd, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL) != frames.size())
                    ::_exit(3);
                ::shutdown(fd, SHUT_WR);
                open.push_back(fd);
                if (open.size() > 3) {
                    ::close(open.front());
                    open.erase(open.begin());
                }
            }
            ::sleep(2);
            ::_exit(0);
        }
        if (child > 0)
            senders.push_back(child);
    }
    for (pid_t child : senders)
        EXPECT_EQ(reaped(child), 0);
    for (int index = 0; index < kProcesses * kEach; ++index) {
        const QString title = QStringLiteral("Half closed %1").arg(index);
        EXPECT_TRUE(QTest::qWaitFor([&] { return storedCount(title) >= 1; }, 120000)) << title.toStdString();
        EXPECT_EQ(storedCount(title), 1) << title.toStdString();
    }
    expectPrintAndLinkWork(QStringLiteral("After the half-closing senders"));
    expectBackDown(before, 40 * 1024);
}

// Second dashboards started while every slot but one of the server they
// hand their requests to is held by links that have spoken: they come in
// one at a time as each one before them ends, each answered. Turned away
// without a word while the slot was taken, they gave their requests up and
// told their operators that the dashboard did not answer.
TEST_F(PeerProcesses, SecondDashboardsFindingTheSlotsTakenAreAnsweredOnceOneComesFree)
{
    startDashboard();
    std::vector<std::unique_ptr<CommandPeer>> held;
    for (int i = 0; i < 9; ++i) {
        held.push_back(std::make_unique<CommandPeer>(QStringLiteral("TalvexDashboardService") + backendUserName()));
        ASSERT_TRUE(held.back()->isConnected()) << "link " << i;
        // Shown as a link: it asks the dashboard to be shown, and is answered.
        held.back()->send(25, {0});
        ASSERT_EVENTUALLY(held.back()->count(27) > 0, 30000) << "link " << i << "\n"
                                                             << output().right(3000).toStdString();
    }
    std::vector<std::unique_ptr<ChildProcess>> seconds;
    for (int i = 0; i < 4; ++i) {
        auto second = std::make_unique<ChildProcess>();
        second->setProcessEnvironment(dashboard.processEnvironment());
        second->setProcessChannelMode(QProcess::MergedChannels);
        second->setWorkingDirectory(IntakeTest::binary(QStringLiteral("dashboard")));
        ChildProcesses::start(*second, IntakeTest::binary(QStringLiteral("dashboard/TalvexDashboard")),
                              {QStringLiteral("--ignore-opengl")});
        seconds.push_back(std::move(second));
    }
    for (size_t i = 0; i < seconds.size(); ++i) {
        ChildProcess &second = *seconds[i];
        ASSERT_TRUE(second.waitForFinished(60000)) << "second dashboard " << i;
        const QByteArray said = second.readAll();
        EXPECT_EQ(second.exitCode(), 0) << said.toStdString();
        EXPECT_FALSE(said.contains("did not answer")) << "second dashboard " << i << ":\n" << said.toStdString();
    }
    held.clear();
    EXPECT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
}

} // namespace
